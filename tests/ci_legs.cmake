# Checks CONTRIBUTING.md's table of the CI legs against .ci/run itself: its rows name the legs
# that `bash .ci/run --list` names, in the same order, and the row of each leg whose function in
# .ci/run installs packages (calls need_packages) says that it installs them.
#
#   cmake -DBASH=bash -DROOT=dir -P ci_legs.cmake
#
# Cost: one run of `.ci/run --list`, which runs no leg.

cmake_minimum_required(VERSION 3.25)

foreach(variable BASH ROOT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "ci_legs: ${variable} is not set")
  endif()
endforeach()

execute_process(COMMAND ${BASH} ${ROOT}/.ci/run --list OUTPUT_VARIABLE listed
                ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR ".ci/run --list failed (${status}):\n${errors}")
endif()
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" legs "${listed}")
if(legs STREQUAL "")
  message(FATAL_ERROR ".ci/run --list names no leg")
endif()

# The table: the rows "| `LEG` | ... |" of the section "## CI and its legs".
file(READ ${ROOT}/CONTRIBUTING.md contributing)
string(FIND "${contributing}" "\n## CI and its legs\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "CONTRIBUTING.md has no section \"## CI and its legs\"")
endif()
string(SUBSTRING "${contributing}" ${start} -1 section)
string(REGEX REPLACE "^\n## CI and its legs\n" "" section "${section}")
string(REGEX REPLACE "\n## .*" "" section "${section}")
# A semicolon of a row would split it as a CMake list: read as a comma.
string(REPLACE ";" "," section "${section}")
string(REGEX MATCHALL "\n\\| `[^`]+` \\|[^\n]*" rows "${section}")
set(tabled "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\n\\| `([^`]+)` \\|" _ "${row}")
  list(APPEND tabled ${CMAKE_MATCH_1})
  set(row_${CMAKE_MATCH_1} "${row}")
endforeach()
if(NOT tabled STREQUAL legs)
  list(JOIN legs ", " legs_shown)
  list(JOIN tabled ", " tabled_shown)
  message(FATAL_ERROR "CONTRIBUTING.md's table of legs names\n  ${tabled_shown}\n"
                      "where .ci/run --list names, in this order,\n  ${legs_shown}")
endif()

# Each leg run by a function of its own name: what that function's body (up to its closing
# brace at the start of a line) installs.
file(READ ${ROOT}/.ci/run script)
set(faults "")
foreach(leg IN LISTS legs)
  string(FIND "${script}" "\n${leg}() {\n" at)
  if(at EQUAL -1)
    continue()
  endif()
  string(SUBSTRING "${script}" ${at} -1 body)
  string(FIND "${body}" "\n}\n" end)
  string(SUBSTRING "${body}" 0 ${end} body)
  string(FIND "${body}" "need_packages" installs)
  string(FIND "${row_${leg}}" "installs" said)
  if(NOT installs EQUAL -1 AND said EQUAL -1)
    list(APPEND faults "the leg ${leg} installs packages of its own, which its row does not say")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "CONTRIBUTING.md's table of legs:\n  ${report}")
endif()
list(LENGTH legs count)
message(STATUS "CONTRIBUTING.md's table names the ${count} legs of .ci/run, in its order")
