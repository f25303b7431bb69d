# Checks that a file walkthrough writes to standard output (a page, a figure) reaches it byte for
# byte: run with ARGS into OUTPUT, it must end with status 0 and nothing on standard error, and
# OUTPUT must hold no CR, its line breaks LF on every platform (a Windows build's too, where
# console text is CRLF). With MOST set, OUTPUT must take at most MOST bytes, and the case must
# stand where the line end decides it: the same text with CRLF line breaks would pass MOST, so a
# line end counted otherwise than written fails here.
#
#   cmake -DPROGRAM=path [-DEMULATOR=cmd|arg...] -DARGS=arg|arg... -DOUTPUT=file [-DMOST=n]
#         -P written_bytes.cmake
#
# EMULATOR is a command put before the program (a |-separated list): wine for a Windows build.
# Cost: one run, then linear in the bytes written.

cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS PROGRAM ARGS OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "written_bytes: set ${variable}")
  endif()
endforeach()
string(REPLACE "|" ";" arguments "${ARGS}")
set(command ${PROGRAM} ${arguments})
if(DEFINED EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  set(command ${emulator} ${PROGRAM} ${arguments})
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${command} INPUT_FILE /dev/null OUTPUT_FILE ${OUTPUT}
                ERROR_VARIABLE errors RESULT_VARIABLE status)
list(LENGTH arguments count)
list(SUBLIST arguments 0 4 shown)
string(REPLACE ";" " " shown "${shown}")
if(count GREATER 4)
  string(APPEND shown " ... (${count} arguments)")
endif()
set(run "walkthrough ${shown}")
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "${run} failed (status ${status}):\n${errors}")
endif()

# file(READ) as text drops the CR of each CRLF pair: the bytes it leaves out are those CRs.
file(SIZE ${OUTPUT} size)
file(READ ${OUTPUT} text)
string(LENGTH "${text}" length)
string(FIND "${text}" "\r" cr)
if(NOT size EQUAL length)
  math(EXPR dropped "${size} - ${length}")
  message(FATAL_ERROR "${run} wrote ${size} bytes, ${dropped} of them the CR of a CRLF line "
                      "break: a page or a figure is written byte for byte, its line breaks LF "
                      "ones (${OUTPUT})")
endif()
if(NOT cr EQUAL -1)
  message(FATAL_ERROR "${run} wrote a CR at byte ${cr}: a page or a figure is written byte for "
                      "byte, its line breaks LF ones (${OUTPUT})")
endif()
if(DEFINED MOST)
  string(REPLACE "\n" "" unbroken "${text}")
  string(LENGTH "${unbroken}" unbroken_length)
  math(EXPR breaks "${length} - ${unbroken_length}")
  math(EXPR with_crlf "${size} + ${breaks}")
  if(size GREATER MOST)
    message(FATAL_ERROR "${run} wrote ${size} bytes, more than the ${MOST} a page may take")
  endif()
  if(NOT with_crlf GREATER MOST)
    message(FATAL_ERROR "${run} wrote ${size} bytes and ${breaks} line breaks: with CRLF ones it "
                        "would still take at most ${MOST} bytes, so this case no longer stands "
                        "where the line end decides the limit; choose a larger walk")
  endif()
endif()
file(REMOVE ${OUTPUT})
