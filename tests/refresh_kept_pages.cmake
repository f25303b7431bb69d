# Refreshes the pages kept for the html_* transcript cases of walkthrough: runs each case's
# command line with the walkthrough given and writes the page, in the normal form its check
# compares (tests/transcripts/walkthrough/html_page.cmake), over the kept one.
#
#   cmake -DWALKTHROUGH=build/test/walkthrough/walkthrough [-DEMULATOR=cmd|arg...]
#         -P tests/refresh_kept_pages.cmake
#
# Run it when a change to the figures or the page is meant, then read the difference
# (git diff tests/transcripts/walkthrough/) before committing it.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED WALKTHROUGH)
  message(FATAL_ERROR "refresh_kept_pages: set WALKTHROUGH to a built walkthrough")
endif()
set(command ${WALKTHROUGH})
if(DEFINED EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  set(command ${emulator} ${WALKTHROUGH})
endif()
set(dir ${CMAKE_CURRENT_LIST_DIR}/transcripts/walkthrough)
# Includes the case's check `check` with REFRESH on: in a scope of its own, so that what one case
# sets (page_addresses, say) is not seen by the next.
function(refresh check)
  set(REFRESH ON)
  include(${check})
endfunction()

file(GLOB checks ${dir}/html_*.check.cmake)
if(NOT checks)
  message(FATAL_ERROR "refresh_kept_pages: no html_* case in ${dir}")
endif()
foreach(check IN LISTS checks)
  get_filename_component(file ${check} NAME)
  string(REGEX REPLACE "\\.check\\.cmake$" "" case ${file})
  file(STRINGS ${dir}/${case}.args arguments)
  list(TRANSFORM arguments REPLACE "\r$" "")
  execute_process(COMMAND ${command} ${arguments}
                  OUTPUT_VARIABLE OUTPUT ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${case}: walkthrough ${arguments} failed (${status}):\n${errors}")
  endif()
  string(REPLACE "\r\n" "\n" OUTPUT "${OUTPUT}")
  refresh(${check})
  message(STATUS "refreshed the page kept for ${case}")
endforeach()
