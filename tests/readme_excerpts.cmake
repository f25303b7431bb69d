# Checks that every walkthrough excerpt in the documents named (README.md and the pages in docs/)
# is what walkthrough prints now.
#
#   cmake -DPROGRAM=path -DDOCUMENTS=file[|file...] [-DEMULATOR=cmd|arg...]
#         -P readme_excerpts.cmake
#
# An excerpt is marked by a line that is "<!-- walkthrough ARGUMENT... -->" from its start
# (ARGUMENTS split at spaces)
# followed, after any blank lines, by an indented block (every line four spaces in, blank lines
# allowed inside). walkthrough is run with those arguments, and the lines of the block, without
# their indentation, must appear in its standard output verbatim and one after another. Where
# the output holds addresses, which change from run to run, every "0x" followed by hexadecimal
# digits is taken as the same address on both sides. A marker may end with "<<" and words:
# "<!-- walkthrough --step pilecap << n b q -->" types each word on a line of its own on
# walkthrough's standard input (without "<<" the input is empty). EMULATOR is a command put before the
# program (a |-separated list), wine for a Windows build; CRs are dropped from its output.

cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM DOCUMENTS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "readme_excerpts: ${variable} is not set")
  endif()
endforeach()
set(command ${PROGRAM})
if(DEFINED EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  set(command ${emulator} ${PROGRAM})
endif()

# Sets `out` to `text` with every address written as "0x?".
function(mask_addresses text out)
  string(REGEX REPLACE "0x[0-9a-f]+" "0x?" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Splits the first line off `text_var`: sets `line_var` to it (without its line break) and
# leaves the rest in `text_var`.
macro(take_line text_var line_var)
  string(FIND "${${text_var}}" "\n" eol)
  if(eol EQUAL -1)
    set(${line_var} "${${text_var}}")
    set(${text_var} "")
  else()
    string(SUBSTRING "${${text_var}}" 0 ${eol} ${line_var})
    math(EXPR after "${eol} + 1")
    string(SUBSTRING "${${text_var}}" ${after} -1 ${text_var})
  endif()
endmacro()

string(REPLACE "|" ";" documents "${DOCUMENTS}")
set(excerpts 0)
foreach(document IN LISTS documents)
  file(READ ${document} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  # A leading line break, so that every marker, the first line's too, follows one.
  set(text "\n${text}")
  while(TRUE)
    string(FIND "${text}" "\n<!-- walkthrough " at)
    if(at EQUAL -1)
      break()
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${text}" ${at} -1 text)
    take_line(text marker)
    if(NOT marker MATCHES "^<!-- walkthrough ([^>]*) -->$")
      message(FATAL_ERROR "${document}: a marker line is not \"<!-- walkthrough ARGUMENT... -->\": ${marker}")
    endif()
    separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
    # The words after "<<", if any, are the lines typed on standard input.
    set(typed "")
    list(FIND arguments "<<" typing)
    if(NOT typing EQUAL -1)
      list(SUBLIST arguments ${typing} -1 words)
      list(SUBLIST arguments 0 ${typing} arguments)
      list(REMOVE_AT words 0)
      foreach(word IN LISTS words)
        string(APPEND typed "${word}\n")
      endforeach()
    endif()
    string(MD5 input_name "${document}${marker}")
    set(input_file "${CMAKE_CURRENT_BINARY_DIR}/readme_excerpt_${input_name}.in")
    file(WRITE "${input_file}" "${typed}")

    # The indented block after the marker; blank lines count only inside it.
    set(excerpt "")
    set(blank "")
    while(NOT text STREQUAL "")
      string(FIND "${text}" "\n" eol)
      if(eol EQUAL -1)
        set(next "${text}")
      else()
        string(SUBSTRING "${text}" 0 ${eol} next)
      endif()
      if(next MATCHES "^ *$")
        if(NOT excerpt STREQUAL "")
          string(APPEND blank "\n")
        endif()
      elseif(next MATCHES "^    ")
        string(SUBSTRING "${next}" 4 -1 content)
        string(APPEND excerpt "${blank}${content}\n")
        set(blank "")
      else()
        break()
      endif()
      take_line(text next)
    endwhile()
    if(excerpt STREQUAL "")
      message(FATAL_ERROR "${document}: no indented block follows ${marker}")
    endif()

    execute_process(COMMAND ${command} ${arguments}
                    INPUT_FILE "${input_file}"
                    OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors
                    RESULT_VARIABLE status)
    string(REPLACE "\r" "" output "${output}")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "walkthrough ${arguments} ended with status ${status}:\n${errors}")
    endif()
    mask_addresses("\n${output}" masked_output)
    mask_addresses("\n${excerpt}" masked_excerpt)
    string(FIND "${masked_output}" "${masked_excerpt}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${document}: the excerpt after ${marker} is not in what walkthrough "
                          "prints now.\nexcerpt:\n${excerpt}\nwalkthrough ${arguments} prints:\n${output}")
    endif()
    math(EXPR excerpts "${excerpts} + 1")
  endwhile()
endforeach()
if(excerpts EQUAL 0)
  message(FATAL_ERROR "no walkthrough excerpt found in ${DOCUMENTS}")
endif()
message(STATUS "${excerpts} excerpts match what walkthrough prints")
