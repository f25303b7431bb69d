# Checks that a program whose output cannot be written says so and fails, rather than ending as
# if all was well: runs PROGRAM with the arguments ARGS ("|" between them) and standard input
# INPUT (a file; empty without it), its standard output sent to /dev/full (a disk that is always
# full) or, with PIPE=ON, into a pipe whose reader leaves after the first byte. Expects the exit
# status 3 and standard error ending in the line "NAME: writing the output failed"; a program
# that writes nothing must end as it always does.
#
#   cmake -DPROGRAM=path -DNAME=name [-DARGS=a|b...] [-DINPUT=file] [-DPIPE=ON]
#         -P output_failure.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM NAME)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "output_failure: ${variable} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" arguments "${ARGS}")
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()

# A run that writes nothing has no output to lose (ringsort's scenario): to a full disk it must
# end as it always does, with status 0 and nothing said.
if(NOT PIPE)
  execute_process(COMMAND ${PROGRAM} ${arguments} INPUT_FILE ${INPUT} OUTPUT_VARIABLE written
                  ERROR_QUIET)
  if(written STREQUAL "")
    execute_process(COMMAND ${PROGRAM} ${arguments} INPUT_FILE ${INPUT} OUTPUT_FILE /dev/full
                    ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status STREQUAL "0" OR NOT errors STREQUAL "")
      message(FATAL_ERROR "${NAME} writes nothing, yet to a full disk it ended with status "
                          "${status} and said:\n${errors}")
    endif()
    message(STATUS "${NAME} writes nothing: a full disk changes nothing")
    return()
  endif()
endif()

if(PIPE)
  # A pipeline: the program, then a reader that takes one byte and leaves; the program's status
  # is the first of the statuses.
  execute_process(COMMAND ${PROGRAM} ${arguments} COMMAND head -c 1
                  INPUT_FILE ${INPUT} OUTPUT_QUIET ERROR_VARIABLE errors
                  RESULTS_VARIABLE statuses)
  list(GET statuses 0 status)
else()
  execute_process(COMMAND ${PROGRAM} ${arguments} INPUT_FILE ${INPUT} OUTPUT_FILE /dev/full
                  ERROR_VARIABLE errors RESULT_VARIABLE status)
endif()

if(NOT status STREQUAL "3")
  message(FATAL_ERROR "${NAME} ended with status ${status}, not 3, when its output could not "
                      "be written; standard error:\n${errors}")
endif()
if(NOT errors MATCHES "(^|\n)${NAME}: writing the output failed\n$")
  message(FATAL_ERROR "${NAME}'s standard error does not end in the line \"${NAME}: writing the "
                      "output failed\":\n${errors}")
endif()
message(STATUS "${NAME} says its output failed and ends with status 3")
