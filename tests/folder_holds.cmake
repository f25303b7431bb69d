# Checks that FOLDER holds exactly FILES at its top, files and folders alike.
#
#   cmake -DFOLDER=dir -DFILES=name[|name...] -P folder_holds.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable FOLDER FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "folder_holds: ${variable} is not set")
  endif()
endforeach()
file(GLOB found LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/* ${FOLDER}/.*)
list(SORT found)
string(REPLACE "|" ";" expected "${FILES}")
list(SORT expected)
if(NOT found STREQUAL expected)
  list(JOIN found "\n  " found_shown)
  list(JOIN expected "\n  " expected_shown)
  message(FATAL_ERROR "${FOLDER} holds\n  ${found_shown}\nbut should hold only\n  ${expected_shown}")
endif()
