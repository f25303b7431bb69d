# Writes the page's script and the style sheets of the page and the figures into a C++ header as
# string literals, so that they are kept as the files they are (walkthrough/page/page.js, ...)
# and walkthrough still writes its pages and figures whole, fetching nothing.
#
#   cmake -DROOT=dir "-DFILES=name:path:form|..." -DOUTPUT=file -P embed_files.cmake
#
# Each entry names a constant, a file (a path from ROOT) and the form the constant holds it in:
#   text   the file byte for byte but for CR line ends, which are dropped (the page's script);
#   joined the same with every line end dropped too, so a style sheet written one rule a line
#          stands on one line where it is written out. Break a rule only where no space is
#          needed: the lines are joined with nothing between them.
# Each becomes `inline const char* const name` in namespace walkthrough. The file is written
# only when its text changes, so an unchanged script rebuilds nothing.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/embed_text.cmake)

string(REPLACE "|" ";" files "${FILES}")
set(constants "")
foreach(entry IN LISTS files)
  string(REPLACE ":" ";" parts "${entry}")
  list(LENGTH parts count)
  if(NOT count EQUAL 3)
    message(FATAL_ERROR "embed_files: \"${entry}\" is not name:path:form")
  endif()
  list(GET parts 0 name)
  list(GET parts 1 path)
  list(GET parts 2 form)
  file(READ ${ROOT}/${path} text)
  string(REPLACE "\r" "" text "${text}")
  # The last line end apart, so that the literal ends on its last line rather than on "".
  set(end "")
  if(text MATCHES "\n$")
    string(REGEX REPLACE "\n$" "" text "${text}")
    if(form STREQUAL "text")
      set(end "\\n")
    endif()
  endif()
  # One literal a line, so the header stays readable; a style sheet's lines joined.
  if(form STREQUAL "joined")
    string(REPLACE "\n" "" text "${text}")
  elseif(NOT form STREQUAL "text")
    message(FATAL_ERROR "embed_files: the form of ${path} is \"${form}\", not text or joined")
  endif()
  literal_body("${text}" "    " text)
  string(APPEND constants "\n// ${path}\ninline const char* const ${name} =\n    \"${text}${end}\";\n")
endforeach()
set(content "// Made by cmake/embed_files.cmake when walkthrough is built: its script and style sheets.
#pragma once

namespace walkthrough {
${constants}
} // namespace walkthrough
")
write_if_changed(${OUTPUT} "${content}")
