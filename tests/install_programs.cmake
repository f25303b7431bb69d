# Checks what `cmake --install` copies of the programs, and that the README says so: installs
# BUILD into a fresh PREFIX, expects PREFIX/bin to hold exactly the PROGRAMS, and expects the
# README's sentence on the install to give their number ("copies the ten programs").
#
#   cmake -DBUILD=dir -DPREFIX=dir -DPROGRAMS=name[|name...]
#         -DREADME=README.md -P install_programs.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD PREFIX PROGRAMS README)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "install_programs: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed (${status}):\n${output}")
endif()

file(GLOB installed LIST_DIRECTORIES false RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
list(SORT installed)
string(REPLACE "|" ";" expected "${PROGRAMS}")
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "the install's bin/ holds\n  ${installed}\nnot the programs\n  ${expected}")
endif()

list(LENGTH installed count)
include(${CMAKE_CURRENT_LIST_DIR}/number_words.cmake)
if(count GREATER 20)
  message(FATAL_ERROR "install_programs: write the number of ${count} programs in figures")
endif()
math(EXPR index "${count} - 1")
list(GET number_words ${index} word)

file(READ ${README} text)
string(REGEX REPLACE "[ \r\n]+" " " text "${text}")
if(NOT text MATCHES "--prefix DIR` copies the ([a-z0-9]+) programs")
  message(FATAL_ERROR "${README} has no sentence \"`cmake --install ... --prefix DIR` copies the "
                      "N programs\"; it should say ${word}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL word)
  message(FATAL_ERROR "${README} says the install copies the ${CMAKE_MATCH_1} programs; it copies "
                      "${count}: ${installed}")
endif()
# The install also writes the read-me of this platform's archive at the top of the prefix: the
# README's sentence on the install names it where it is there.
string(FIND "${text}" "--prefix DIR` copies" at)
string(SUBSTRING "${text}" ${at} 300 sentence)
string(FIND "${sentence}" "`DIR/README.txt`" named)
if(EXISTS ${PREFIX}/README.txt AND named EQUAL -1)
  message(FATAL_ERROR "the install writes ${PREFIX}/README.txt, which the sentence of ${README} on "
                      "the install does not name as `DIR/README.txt`")
endif()
message(STATUS "the install copies the ${word} programs, as ${README} says")
