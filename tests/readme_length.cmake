# Checks that the README stays a short first page, its detail left to docs/: at most MOST_LINES
# lines, and at most MOST_WORDS words of prose (every line but the indented blocks, commands and
# excerpts, the markers of the excerpts and the rows of tables, such as the table of programs,
# which grows by a row with each program; a word is a run of characters between spaces).
#
#   cmake -DREADME=README.md -DMOST_LINES=250 -DMOST_WORDS=1500 -P readme_length.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable README MOST_LINES MOST_WORDS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "readme_length: ${variable} is not set")
  endif()
endforeach()

file(STRINGS ${README} lines)
list(LENGTH lines line_count)
set(words 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^    " OR line MATCHES "^<!--" OR line MATCHES "^\\|")
    continue()
  endif()
  string(REGEX MATCHALL "[^ \t]+" line_words "${line}")
  list(LENGTH line_words count)
  math(EXPR words "${words} + ${count}")
endforeach()
set(faults "")
if(line_count GREATER MOST_LINES)
  list(APPEND faults "${line_count} lines, more than ${MOST_LINES}")
endif()
if(words GREATER MOST_WORDS)
  list(APPEND faults "${words} words of prose, more than ${MOST_WORDS}")
endif()
if(faults)
  list(JOIN faults "; " report)
  message(FATAL_ERROR "${README} has ${report}: move the detail into docs/ and link to it")
endif()
message(STATUS "${README}: ${line_count} lines, ${words} words of prose")
