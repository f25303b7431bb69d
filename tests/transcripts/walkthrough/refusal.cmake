# Checks a refused command line: nothing on standard output, and on standard error first the
# line `expected_error` (set by the case), then the usage. Included by the refusal cases here;
# `report` and `errors` come from the transcript runner, which has checked the status already,
# and PROGRAMS (the |-separated names of the programs, as the build lists them) from the test's
# registration. The usage names the programs in that order, "a, b, ... h or i;", its words
# wrapped to 80 columns as the console wraps them: each line takes every word that still fits.
string(REPLACE "\r" "" stderr_text "${errors}")
if(NOT OUTPUT STREQUAL "")
  message(FATAL_ERROR "a refusal should write nothing on standard output\n${report}")
endif()
if(NOT DEFINED PROGRAMS)
  message(FATAL_ERROR "refusal.cmake: PROGRAMS, the programs the usage names, is not set")
endif()
string(REPLACE "|" ";" programs "${PROGRAMS}")
list(LENGTH programs count)
list(POP_BACK programs last)
set(words PROGRAM is)
math(EXPR commas "${count} - 2") # every name before the last two is followed by a comma
set(index 1)
foreach(program IN LISTS programs)
  if(index LESS_EQUAL commas)
    list(APPEND words "${program},")
  else()
    list(APPEND words "${program}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(count GREATER 1)
  list(APPEND words or)
endif()
# A semicolon would split a CMake list: the last name's is written as @SEMICOLON@ meanwhile.
list(APPEND words "${last}@SEMICOLON@" walkthrough --help says what each one takes.)
# The words wrapped: a line grows by " word" while it stays within 80 columns.
set(names "")
set(line "")
foreach(word IN LISTS words)
  string(REPLACE "@SEMICOLON@" ";" longer "${line} ${word}")
  string(LENGTH "${longer}" width)
  if(line STREQUAL "")
    set(line "${word}")
  elseif(width GREATER 80)
    string(APPEND names "${line}\n")
    set(line "${word}")
  else()
    string(APPEND line " ${word}")
  endif()
endforeach()
string(APPEND names "${line}\n")
string(REPLACE "@SEMICOLON@" ";" names "${names}")
string(CONCAT wanted "${expected_error}\n"
       "usage: walkthrough [--every-step] [--step] [--quiz] PROGRAM [ARGUMENT...]\n"
       "       walkthrough --quiz --answers [--every-step] PROGRAM [ARGUMENT...]\n"
       "       walkthrough --html [--landmarks] [--note TEXT] PROGRAM [ARGUMENT...]\n"
       "       walkthrough --svg [--svg-step N] PROGRAM [ARGUMENT...] > FIGURE.svg\n"
       "       walkthrough --live [--every-step] PROGRAM [ARGUMENT...]\n"
       "${names}")
if(NOT stderr_text STREQUAL wanted)
  message(FATAL_ERROR "standard error should be:\n${wanted}\n${report}")
endif()
