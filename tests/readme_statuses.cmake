# Checks the exit statuses README.md gives against the ones the programs end with: the status
# of a program that refuses what was typed and walkthrough's when it refuses its command line,
# against every status a transcript case expects (tests/transcripts/PROGRAM/CASE.status, which
# the transcript tests hold), and the status of output that could not be written against
# common/output_status.hpp's outputFailed.
#
#   cmake -DROOT=dir -P readme_statuses.cmake
#
# The README's sentence reads "... status N when it refuses what was typed, walkthrough with
# status M when it refuses its command line and with R when what `--step` or `--quiz` reads could
# not be read, and each with K, with a line on standard error, when its output could not be
# written." A walkthrough case named *unreadable_input is one whose input cannot be read.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "readme_statuses: ROOT is not set")
endif()

file(READ ${ROOT}/README.md readme)
string(REGEX REPLACE "[ \n]+" " " readme "${readme}")
# said(PATTERN OUT): sets OUT to the number the README's PATTERN captures; stops without one.
function(said pattern out)
  if(NOT readme MATCHES "${pattern}")
    message(FATAL_ERROR "README.md does not say \"${pattern}\"")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
said("status ([0-9]+) when it refuses what was typed" typed)
said("walkthrough with status ([0-9]+) when it refuses its command line" command_line)
said("with ([0-9]+) when what `--step` or `--quiz` reads could not be read" unreadable)
said("with ([0-9]+), with a line on standard error, when its output could not be written" output)

set(faults "")
# The statuses the transcript cases expect: walkthrough's, and each program's.
file(GLOB status_files ${ROOT}/tests/transcripts/*/*.status)
set(programs_seen 0)
set(walkthrough_seen 0)
foreach(path IN LISTS status_files)
  file(READ ${path} status)
  string(STRIP "${status}" status)
  get_filename_component(folder ${path} DIRECTORY)
  get_filename_component(program ${folder} NAME)
  file(RELATIVE_PATH case ${ROOT} ${path})
  if(program STREQUAL "walkthrough" AND case MATCHES "unreadable_input\\.status$")
    set(expected ${unreadable})
  elseif(program STREQUAL "walkthrough")
    math(EXPR walkthrough_seen "${walkthrough_seen} + 1")
    set(expected ${command_line})
  else()
    math(EXPR programs_seen "${programs_seen} + 1")
    set(expected ${typed})
  endif()
  if(NOT status STREQUAL expected)
    list(APPEND faults "${case} expects status ${status}, where README.md says ${expected}")
  endif()
endforeach()
if(programs_seen EQUAL 0 OR walkthrough_seen EQUAL 0)
  message(FATAL_ERROR "no transcript case of a refusal found under ${ROOT}/tests/transcripts/")
endif()

file(READ ${ROOT}/common/output_status.hpp header)
if(NOT header MATCHES "constexpr int outputFailed = ([0-9]+);")
  message(FATAL_ERROR "common/output_status.hpp defines no outputFailed")
endif()
if(NOT output STREQUAL CMAKE_MATCH_1)
  list(APPEND faults "unwritten output ends with status ${CMAKE_MATCH_1}, not ${output}")
endif()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "README.md's exit statuses:\n  ${report}")
endif()
message(STATUS
        "README.md's exit statuses are the programs' (${typed}, ${command_line}, ${unreadable}, ${output})")
