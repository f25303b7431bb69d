# Checks that the picture of walkthrough's parts and the folders agree: every folder of
# walkthrough/ is named in the picture (docs/architecture.svg) and in its page
# (docs/architecture.md) as "walkthrough/NAME/", and every such folder either names is there.
#
#   cmake -DROOT=dir -P architecture_picture.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "architecture_picture: ROOT is not set")
endif()

file(GLOB entries LIST_DIRECTORIES true RELATIVE ${ROOT}/walkthrough ${ROOT}/walkthrough/*)
set(folders "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${ROOT}/walkthrough/${entry})
    list(APPEND folders ${entry})
  endif()
endforeach()
if(NOT folders)
  message(FATAL_ERROR "walkthrough/ has no folder: the picture would have nothing to show")
endif()

foreach(document docs/architecture.svg docs/architecture.md)
  file(READ ${ROOT}/${document} text)
  foreach(folder IN LISTS folders)
    string(FIND "${text}" "walkthrough/${folder}/" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${document} does not name the folder walkthrough/${folder}/")
    endif()
  endforeach()
  string(REGEX MATCHALL "walkthrough/[a-z_]+/" named "${text}")
  list(REMOVE_DUPLICATES named)
  foreach(name IN LISTS named)
    if(NOT IS_DIRECTORY ${ROOT}/${name})
      message(FATAL_ERROR "${document} names ${name}, which is not a folder")
    endif()
  endforeach()
endforeach()
message(STATUS "docs/architecture.svg and .md name the folders of walkthrough/: ${folders}")
