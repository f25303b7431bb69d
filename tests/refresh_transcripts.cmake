# Refreshes the kept output of every transcript case of walkthrough whose output is compared
# byte for byte (CASE.out in tests/transcripts/walkthrough/): runs the case as the transcript
# runner does (its arguments from CASE.args, one to a line; its input from CASE.in, or made by
# CASE.in.cmake as the runner makes it, else none)
# with the walkthrough given, and writes what it writes to standard output over CASE.out. A case
# whose exit status is not the one it expects (CASE.status, else 0) stops the refresh, naming it.
#
#   cmake -DWALKTHROUGH=build/test/walkthrough/walkthrough -P tests/refresh_transcripts.cmake
#
# Run it when a change to what walkthrough writes is meant, then read the difference
# (git diff tests/transcripts/walkthrough/) before committing it. The kept pages of the html_*
# cases are refreshed by tests/refresh_kept_pages.cmake.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED WALKTHROUGH)
  message(FATAL_ERROR "refresh_transcripts: set WALKTHROUGH to a built walkthrough")
endif()
set(dir ${CMAKE_CURRENT_LIST_DIR}/transcripts/walkthrough)
file(GLOB outputs ${dir}/*.out)
if(NOT outputs)
  message(FATAL_ERROR "refresh_transcripts: no kept output in ${dir}")
endif()
foreach(output IN LISTS outputs)
  get_filename_component(case ${output} NAME_WLE)
  set(arguments "")
  if(EXISTS ${dir}/${case}.args)
    file(STRINGS ${dir}/${case}.args arguments)
    list(TRANSFORM arguments REPLACE "\r$" "")
  endif()
  set(input /dev/null)
  if(EXISTS ${dir}/${case}.in)
    set(input ${dir}/${case}.in)
  elseif(EXISTS ${dir}/${case}.in.cmake)
    # The script writes the file named by INPUT (a directory, where the case's input is one that
    # cannot be read), in the temporary folder.
    set(temporary /tmp)
    if(DEFINED ENV{TMPDIR})
      set(temporary $ENV{TMPDIR})
    endif()
    set(INPUT ${temporary}/refresh_transcripts/${case}.input)
    file(REMOVE_RECURSE ${INPUT})
    include(${dir}/${case}.in.cmake)
    set(input ${INPUT})
  endif()
  set(expected 0)
  if(EXISTS ${dir}/${case}.status)
    file(STRINGS ${dir}/${case}.status expected LIMIT_COUNT 1)
  endif()
  execute_process(COMMAND ${WALKTHROUGH} ${arguments} INPUT_FILE ${input} OUTPUT_FILE ${output}
                  ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status STREQUAL expected)
    message(FATAL_ERROR "refresh_transcripts: ${case} ended with status ${status}, expected "
                        "${expected}:\n${errors}")
  endif()
  message(STATUS "refreshed the output kept for ${case}")
endforeach()
