# The transcript runner: runs one program as a process and checks what it did.
#
#   cmake -DPROGRAM=path [-DEMULATOR=cmd|arg...] [-DINPUT=file] (-DEXPECTED=file | -DCHECK=file)
#         [-DSTATUS=n] [-DLINE_END=LF|CRLF] -P transcript.cmake
#
# The program reads INPUT (empty input when none is given). Its standard output must use the
# platform's line end (LINE_END) for every line break and nothing else; once that is checked the
# line ends are made LF and the text is compared byte for byte with EXPECTED, or handed to the
# script CHECK in the variable OUTPUT (CHECK stops with message(FATAL_ERROR) on a mismatch).
# The exit status must be STATUS (0 when none is given); standard error must be empty when the
# expected status is 0 and must say something otherwise.

if(NOT DEFINED PROGRAM)
  message(FATAL_ERROR "transcript: PROGRAM is not set")
endif()
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
if(NOT DEFINED LINE_END)
  set(LINE_END LF)
endif()
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()
set(command ${PROGRAM})
if(DEFINED EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  set(command ${emulator} ${PROGRAM})
endif()

execute_process(COMMAND ${command}
                INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE raw
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)

# Shows a text with its line ends visible, for failure messages.
function(visible text out)
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\n" "\\n\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

visible("${raw}" shown)
set(report "program: ${PROGRAM}\nstandard output (line ends shown):\n${shown}\nstandard error:\n${errors}")

if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${report}")
endif()
if(STATUS EQUAL 0 AND NOT errors STREQUAL "")
  message(FATAL_ERROR "standard error should be empty\n${report}")
endif()
if(NOT STATUS EQUAL 0 AND errors STREQUAL "")
  message(FATAL_ERROR "standard error should say why the program failed\n${report}")
endif()

# Check the line ends, then make them LF.
if(LINE_END STREQUAL "CRLF")
  string(REPLACE "\r\n" "\n" OUTPUT "${raw}")
  string(REPLACE "\n" "" without_breaks "${OUTPUT}")
  string(LENGTH "${raw}" raw_length)
  string(LENGTH "${OUTPUT}" length)
  string(LENGTH "${without_breaks}" without_length)
  math(EXPR breaks "${length} - ${without_length}")
  math(EXPR crlf_pairs "${raw_length} - ${length}")
  if(NOT breaks EQUAL crlf_pairs)
    message(FATAL_ERROR "a line break is not CRLF\n${report}")
  endif()
else()
  set(OUTPUT "${raw}")
endif()
string(FIND "${OUTPUT}" "\r" stray_cr)
if(NOT stray_cr EQUAL -1)
  message(FATAL_ERROR "a carriage return stands outside a line end\n${report}")
endif()

if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT OUTPUT STREQUAL expected)
    visible("${expected}" expected_shown)
    message(FATAL_ERROR "standard output differs from ${EXPECTED}\nexpected:\n${expected_shown}\n${report}")
  endif()
elseif(DEFINED CHECK)
  include(${CHECK})
else()
  message(FATAL_ERROR "transcript: neither EXPECTED nor CHECK is set")
endif()
