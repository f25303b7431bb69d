# Checks that every parameterised test of the unit test programs names its parameter: GoogleTest
# writes a parameter it knows no PrintTo for as its bytes ("72-byte object <40-C3 10-D1 ...>"),
# and ctest takes that into the name of the test, which then tells nothing of the case and,
# where the bytes hold a pointer, changes from one build to the next. Each program is asked for
# its list of tests (--gtest_list_tests), and every line that writes a parameter as bytes fails
# the check, all of them named before it stops.
#
#   cmake "-DPROGRAMS=test-program|..." [-DEMULATOR=cmd|arg...] -P parameter_names.cmake
#
# EMULATOR is a command put before each program (wine, for a Windows build). Cost: one listing
# of each program's tests.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED PROGRAMS)
  message(FATAL_ERROR "parameter_names: PROGRAMS is not set")
endif()
set(emulator "")
if(DEFINED EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
endif()

string(REPLACE "|" ";" programs "${PROGRAMS}")
set(problems "")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${emulator} ${program} --gtest_list_tests OUTPUT_VARIABLE listed
                  ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "parameter_names: ${program} --gtest_list_tests failed (${status}):\n"
                        "${errors}")
  endif()
  # The suite a test belongs to is the last line that does not start with a space.
  string(REPLACE "\r" "" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  set(suite "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^ ")
      string(REGEX REPLACE "  #.*" "" suite "${line}")
    elseif(line MATCHES "GetParam\\(\\) = [0-9]+-byte object <")
      string(REGEX REPLACE "^ +([^ ]+).*" "\\1" test "${line}")
      get_filename_component(name ${program} NAME)
      string(APPEND problems "\n  ${name}: ${suite}${test}")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "these tests write their parameter as bytes, not by name (give the "
                      "parameter's struct a PrintTo beside it):${problems}")
endif()
