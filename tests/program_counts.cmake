# Checks that every count of the programs written in prose is the number the table holds: in each
# file named, a number (in words to twenty, or in figures) before "programs" or "scenarios" ("the
# nine programs", "Nine small data-structure programs", "9 programs"), a bare "the nine" that stands
# for them ("the nine and walkthrough", "a list of the nine)"), and walkthrough's ordinal ("A tenth,
# `walkthrough`"). A count is right when it is the number of PROGRAMS; where the sentence counts
# walkthrough too ("the ten programs (the nine and walkthrough)", "the ten programs (walkthrough
# among them)", "a tenth, walkthrough") one more; after "other" ("for orchard and sapling ...; for
# the other seven programs"), as many fewer as the programs its paragraph names before it (none
# named is a fault: the sentence says not which are left out). Each count that is not right fails
# the check, named by its file and line; a phrase broken over two lines is read whole, and named by
# the line it starts on.
#
#   cmake "-DFILES=path[|path...]" "-DPROGRAMS=name[|name...]" -P program_counts.cmake
#
# Cost: one pass over each file's lines, a few regular expressions on each.

cmake_minimum_required(VERSION 3.25)

foreach(variable FILES PROGRAMS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "program_counts: ${variable} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/number_words.cmake)
string(REPLACE "|" ";" programs "${PROGRAMS}")
list(LENGTH programs count)
list(JOIN number_words "|" words)
list(JOIN number_ordinals "|" ordinals)
set(number "(${words}|[0-9]+)")

# Sets `out` to the value of `word`: a number in figures, or one of number_words or
# number_ordinals.
function(value_of word out)
  if(word MATCHES "^[0-9]+$")
    set(${out} ${word} PARENT_SCOPE)
    return()
  endif()
  list(FIND number_words ${word} index)
  if(index EQUAL -1)
    list(FIND number_ordinals ${word} index)
  endif()
  math(EXPR value "${index} + 1")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The kinds of count, each a regular expression over a line in lower case (the next line joined
# to it), whose first group is the number; "walkthrough" may be written as code.
set(kinds
    # NUMBER [WORD [WORD]] programs: the words between may not be these, which make the number
    # count something else ("one of the programs").
    "count:(^|[^a-z0-9,.-])(other )?${number}( [a-z-]+)?( [a-z-]+)? (programs|scenarios)"
    "bare:(^|[^a-z0-9-])the ${number}(\\)| and `?walkthrough)"
    "ordinal:(^|[^a-z0-9-])an? (${ordinals})( program)?,? `?walkthrough")
set(not_between of the a an and or in to than more fewer)
# What follows a count of the programs that takes in walkthrough too: "(the nine and
# walkthrough)", "(walkthrough among them)".
set(with_walkthrough "^ \\(((the )?${number} and `?walkthrough|`?walkthrough`? among them)")

set(faults "")
set(found 0)
string(REPLACE "|" ";" files "${FILES}")
foreach(path IN LISTS files)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "program_counts: no file ${path}")
  endif()
  file(READ ${path} text)
  # One list element per line: a semicolon or a square bracket, which a CMake list treats as its
  # own, becomes a comma or a parenthesis.
  string(TOLOWER "${text}" text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(LENGTH lines line_count)
  set(number_of_line 0)
  set(paragraph "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "")
      set(paragraph "")
    endif()
    math(EXPR number_of_line "${number_of_line} + 1")
    set(next "")
    if(number_of_line LESS line_count)
      list(GET lines ${number_of_line} next)
    endif()
    string(LENGTH "${line}" line_length)
    foreach(kind IN LISTS kinds)
      string(REGEX REPLACE "^([a-z]+):.*" "\\1" name "${kind}")
      string(REGEX REPLACE "^[a-z]+:" "" pattern "${kind}")
      set(rest "${line} ${next}")
      set(offset 0)
      # Each match that starts on this line, left to right.
      while(rest MATCHES "${pattern}")
        set(match "${CMAKE_MATCH_0}")
        set(lead "${CMAKE_MATCH_1}")
        string(FIND "${rest}" "${match}" at)
        math(EXPR start "${offset} + ${at}")
        if(NOT start LESS line_length)
          break()
        endif()
        string(LENGTH "${match}" match_length)
        math(EXPR cut "${at} + ${match_length}")
        string(SUBSTRING "${rest}" ${cut} -1 after)
        math(EXPR offset "${offset} + ${cut}")
        set(expected ${count})
        if(name STREQUAL "count")
          set(other "${CMAKE_MATCH_2}")
          set(word "${CMAKE_MATCH_3}")
          set(fillers "${CMAKE_MATCH_4};${CMAKE_MATCH_5}")
          list(TRANSFORM fillers STRIP)
          set(counts_programs TRUE)
          foreach(filler IN LISTS fillers)
            if(filler IN_LIST not_between)
              set(counts_programs FALSE)
            endif()
          endforeach()
          if(NOT counts_programs)
            set(rest "${after}")
            continue()
          endif()
          if(other)
            string(SUBSTRING "${line}" 0 ${start} before)
            set(named 0)
            foreach(program IN LISTS programs)
              if("${paragraph} ${before}" MATCHES "(^|[^a-z0-9_])${program}([^a-z0-9_]|$)")
                math(EXPR named "${named} + 1")
              endif()
            endforeach()
            math(EXPR expected "${count} - ${named}")
            if(named EQUAL 0)
              math(EXPR expected "-1")
            endif()
          elseif(after MATCHES "${with_walkthrough}")
            math(EXPR expected "${count} + 1")
          endif()
        elseif(name STREQUAL "bare")
          set(word "${CMAKE_MATCH_2}")
        else()
          set(word "${CMAKE_MATCH_2}")
          math(EXPR expected "${count} + 1")
        endif()
        value_of(${word} value)
        math(EXPR found "${found} + 1")
        string(STRIP "${match}" phrase)
        if(expected EQUAL -1)
          string(APPEND faults "\n  ${path}:${number_of_line}: \"${phrase}\" counts the programs "
                               "but those its paragraph names, and it names none")
        elseif(NOT value EQUAL expected)
          string(APPEND faults "\n  ${path}:${number_of_line}: \"${phrase}\" counts ${value}, "
                               "where the table of ${count} programs makes it ${expected}")
        endif()
        set(rest "${after}")
      endwhile()
    endforeach()
    string(APPEND paragraph " ${line}")
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "program_counts: a count of the programs is not the table's (${count}: "
                      "${programs}):${faults}")
endif()
if(found EQUAL 0)
  message(FATAL_ERROR "program_counts: no count of the programs found in ${files}")
endif()
message(STATUS "program_counts: ${found} counts of the ${count} programs, each right")
