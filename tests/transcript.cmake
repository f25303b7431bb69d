# The transcript runner: runs one program as a process and checks what it did.
#
#   cmake -DPROGRAM=path [-DEMULATOR=cmd|arg...] [-DEMULATOR_LOG=file] [-DARGS_FILE=file]
#         [-DINPUT=file [-DINPUT_SCRIPT=script]] (-DEXPECTED=file | -DCHECK=file)
#         [-DEXPECTED_ERRORS=file] [-DSTATUS=n] [-DLINE_END=LF|CRLF] [-DPROGRAMS=name|...]
#         -P transcript.cmake
#
# The program is run with the arguments listed in ARGS_FILE, one argument per line (an empty line
# is skipped and a CR at a line's end dropped; an argument cannot hold a semicolon), and with no
# argument when ARGS_FILE is not given. It reads INPUT (empty input when none is given). When
# INPUT_SCRIPT is given, INPUT is not a kept file but made for this run: the script is included
# first and writes the file named by INPUT (a word of a million letters, say, is better made than
# stored). Its standard output must use the platform's line end (LINE_END) for every line break
# and nothing else; once that is checked the line ends are made LF and the text is compared byte
# for byte with EXPECTED, or handed to the script CHECK in the variable OUTPUT (CHECK stops with
# message(FATAL_ERROR) on a mismatch; it sees INPUT too, so it can judge the output against a made
# input). PROGRAMS, the programs the build makes, is there for a CHECK that names them all.
# The exit status must be STATUS (0 when none is given); standard error must be empty when the
# expected status is 0 and must say something otherwise. When EXPECTED_ERRORS is given, standard
# error, its line ends made LF, must be that file's text byte for byte.
#
# EMULATOR is a command put before the program (a |-separated list): wine for a Windows build,
# or valgrind for the memcheck leg. EMULATOR_LOG names the file such a tool writes its findings
# to; the run fails when the file is not empty afterwards, whatever the program's own status, so
# a leak is caught on a refusal too (where the program's status 1 could hide the tool's).

if(NOT DEFINED PROGRAM)
  message(FATAL_ERROR "transcript: PROGRAM is not set")
endif()
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
if(NOT DEFINED LINE_END)
  set(LINE_END LF)
endif()
if(DEFINED INPUT_SCRIPT)
  if(NOT DEFINED INPUT)
    message(FATAL_ERROR "transcript: INPUT_SCRIPT needs INPUT, the file it is to write")
  endif()
  file(REMOVE ${INPUT})
  include(${INPUT_SCRIPT})
  if(NOT EXISTS ${INPUT})
    message(FATAL_ERROR "transcript: ${INPUT_SCRIPT} did not write ${INPUT}")
  endif()
endif()
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()
set(arguments "")
if(DEFINED ARGS_FILE)
  file(STRINGS ${ARGS_FILE} arguments)
  list(TRANSFORM arguments REPLACE "\r$" "")
endif()
set(command ${PROGRAM} ${arguments})
if(DEFINED EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  set(command ${emulator} ${PROGRAM} ${arguments})
endif()
if(DEFINED EMULATOR_LOG)
  get_filename_component(log_dir ${EMULATOR_LOG} DIRECTORY)
  file(MAKE_DIRECTORY ${log_dir})
  file(REMOVE ${EMULATOR_LOG})
endif()

# Standard output goes to a file and is judged byte by byte, in hexadecimal: execute_process's
# OUTPUT_VARIABLE and file(READ) as text both drop the CR of a CRLF pair (and file(READ) a CR at
# the very end), and a NUL byte ends a CMake string, yet these are what the checks below look at.
string(MD5 run_id "${PROGRAM};${ARGS_FILE};${EXPECTED};${CHECK};${INPUT}")
set(output_file ${CMAKE_CURRENT_BINARY_DIR}/transcript_output/${run_id}.out)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/transcript_output)
file(REMOVE ${output_file})
execute_process(COMMAND ${command}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE ${output_file}
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
file(READ ${output_file} raw)
file(READ ${output_file} bytes HEX)
file(REMOVE ${output_file})
# One token "xx " per byte, so that no search below matches across a byte boundary.
string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")

# Shows a text with its line ends visible, for failure messages.
function(visible text out)
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\n" "\\n\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

visible("${raw}" shown)
set(report "program: ${PROGRAM}\nstandard output (line breaks shown as \\n):\n${shown}\nstandard error:\n${errors}")

if(DEFINED EMULATOR_LOG AND EXISTS ${EMULATOR_LOG})
  file(READ ${EMULATOR_LOG} findings)
  if(NOT findings STREQUAL "")
    # Shown as written: a reflowed stack trace is hard to read.
    message(NOTICE "${findings}")
    message(FATAL_ERROR "the emulator reported the findings above (${EMULATOR_LOG}); exit "
                        "status ${status}\n${report}")
  endif()
endif()
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${report}")
endif()
if(STATUS EQUAL 0 AND NOT errors STREQUAL "")
  message(FATAL_ERROR "standard error should be empty\n${report}")
endif()
if(NOT STATUS EQUAL 0 AND errors STREQUAL "")
  message(FATAL_ERROR "standard error should say why the program failed\n${report}")
endif()
if(DEFINED EXPECTED_ERRORS)
  file(READ ${EXPECTED_ERRORS} expected_errors)
  string(REPLACE "\r\n" "\n" said "${errors}")
  if(NOT said STREQUAL expected_errors)
    visible("${expected_errors}" expected_shown)
    message(FATAL_ERROR "standard error differs from ${EXPECTED_ERRORS}\nexpected:\n"
                        "${expected_shown}\n${report}")
  endif()
endif()

# Check the bytes: no NUL, and every line break the platform's line end (LINE_END) with no CR
# elsewhere. The bytes of each CRLF pair are marked first (upper case; CMake writes hexadecimal
# in lower case), so that any "0a " left is a bare LF and any "0d " a stray CR.
if(LINE_END STREQUAL "CRLF")
  string(REPLACE "0d 0a " "0D 0A " bytes "${bytes}")
  set(line_break_tokens "0A ")
else()
  set(line_break_tokens "0a ")
endif()
# Sets `out` to the number of the line that holds the byte token at `position` of `bytes`.
function(line_at position out)
  string(SUBSTRING "${bytes}" 0 ${position} before)
  string(REGEX MATCHALL "${line_break_tokens}" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${out} ${line} PARENT_SCOPE)
endfunction()
string(FIND "${bytes}" "00 " nul)
if(NOT nul EQUAL -1)
  line_at(${nul} line)
  message(FATAL_ERROR "line ${line} of standard output holds a NUL byte\n${report}")
endif()
if(LINE_END STREQUAL "CRLF")
  string(FIND "${bytes}" "0a " bare_lf)
  if(NOT bare_lf EQUAL -1)
    line_at(${bare_lf} line)
    message(FATAL_ERROR "a line break is not CRLF: line ${line} ends in LF alone\n${report}")
  endif()
endif()
string(FIND "${bytes}" "0d " stray_cr)
if(NOT stray_cr EQUAL -1)
  line_at(${stray_cr} line)
  message(FATAL_ERROR "a carriage return stands outside a line end, in line ${line}\n${report}")
endif()
# Now every CR was part of a CRLF pair, and the text read holds just the LF of each.
set(OUTPUT "${raw}")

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
