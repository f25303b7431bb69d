# Unpacks a package into a fresh folder, as a user would, and checks that it holds exactly the
# files it should: no file missing, none left over from a build of something else.
#
#   cmake -DARCHIVE=file.zip|file.tar.gz -DDESTINATION=dir -DFILES=path[|path...]
#         [-DREADME=path -DREADME_LINE_END=LF|CRLF] -P unpack_package.cmake
#
# DESTINATION is emptied first. FILES are the paths the archive must hold, relative to
# DESTINATION (directories are not listed). README, one of them, is a text file that must use
# README_LINE_END for every line break.

cmake_minimum_required(VERSION 3.25)

foreach(variable ARCHIVE DESTINATION FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "unpack_package: ${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS ${ARCHIVE})
  message(FATAL_ERROR "no package ${ARCHIVE}")
endif()

file(REMOVE_RECURSE ${DESTINATION})
file(MAKE_DIRECTORY ${DESTINATION})
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${DESTINATION})

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${DESTINATION} ${DESTINATION}/*)
list(SORT found)
string(REPLACE "|" ";" expected "${FILES}")
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_shown "${found}")
  string(REPLACE ";" "\n  " expected_shown "${expected}")
  message(FATAL_ERROR "${ARCHIVE} holds\n  ${found_shown}\nbut should hold\n  ${expected_shown}")
endif()

if(DEFINED README)
  # In hexadecimal, one token per byte, so that "0d 0a " is a CRLF pair and nothing else.
  file(READ ${DESTINATION}/${README} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  if(bytes STREQUAL "")
    message(FATAL_ERROR "${README} is empty")
  endif()
  if(README_LINE_END STREQUAL "CRLF")
    string(REPLACE "0d 0a " "" rest "${bytes}")
  else()
    string(REPLACE "0a " "" rest "${bytes}")
  endif()
  string(FIND "${bytes}" "0a " first_break)
  string(FIND "${rest}" "0a " bare_lf)
  string(FIND "${rest}" "0d " stray_cr)
  if(first_break EQUAL -1 OR NOT bare_lf EQUAL -1 OR NOT stray_cr EQUAL -1)
    message(FATAL_ERROR "${README}: every line break should be ${README_LINE_END}")
  endif()
endif()
