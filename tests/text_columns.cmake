# Checks that every line of each text file named is at most WIDTH columns wide (line ends not
# counted, a tab not allowed), so that it wraps neither in Notepad nor at an 80-column console.
# With SKIP, a regular expression, the lines it matches are not measured (in Markdown, the rows
# of a table and the images, which cannot be broken).
#
#   cmake -DFILES=path[|path...] -DWIDTH=80 [-DSKIP=regex] -P text_columns.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable FILES WIDTH)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "text_columns: ${variable} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" files "${FILES}")
set(faults "")
foreach(path IN LISTS files)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "text_columns: no file ${path}")
  endif()
  file(READ ${path} text)
  if(text STREQUAL "")
    message(FATAL_ERROR "text_columns: ${path} is empty")
  endif()
  # One list element per line: a semicolon, a square bracket or a backslash, which a CMake list
  # treats as its own, is counted as a character of the same width.
  string(REGEX REPLACE "[;]" "," text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REGEX REPLACE "[[]" "(" text "${text}")
  string(REGEX REPLACE "[]]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "\r$" "" line "${line}")
    string(LENGTH "${line}" length)
    if(DEFINED SKIP AND line MATCHES "${SKIP}")
      continue()
    elseif(length GREATER WIDTH)
      list(APPEND faults "${path}:${number}: ${length} columns: ${line}")
    elseif(line MATCHES "\t")
      list(APPEND faults "${path}:${number}: a tab, whose width depends on the reader")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "lines wider than ${WIDTH} columns:\n  ${report}")
endif()
message(STATUS "every line within ${WIDTH} columns: ${FILES}")
