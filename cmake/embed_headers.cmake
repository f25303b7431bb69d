# Writes the program headers into a C++ header as string literals, so that walkthrough's page
# can show the source of the operations its steps cite as it was when walkthrough was built,
# never a copy kept by hand.
#
#   cmake -DROOT=dir -DHEADERS=a/a.hpp|b/b.hpp -DOUTPUT=file -P embed_headers.cmake
#
# Each header (a path from ROOT) becomes one entry {path, text} of walkthrough::embeddedHeaders;
# its text is kept byte for byte but for CR line ends, which are dropped. The file is written
# only when its text changes, so an unchanged header rebuilds nothing.

include(${CMAKE_CURRENT_LIST_DIR}/embed_text.cmake)

string(REPLACE "|" ";" headers "${HEADERS}")
set(entries "")
foreach(header IN LISTS headers)
  file(READ ${ROOT}/${header} text)
  string(REPLACE "\r" "" text "${text}")
  # One literal a line, so the header stays readable.
  literal_body("${text}" "     " text)
  string(APPEND entries "    {\"${header}\",\n     \"${text}\"},\n")
endforeach()
set(content "// Made by cmake/embed_headers.cmake when walkthrough is built: the program headers' text.
#pragma once

namespace walkthrough {

struct EmbeddedHeader {
  const char* path; // from the project root: \"heapdrill/heapdrill.hpp\"
  const char* text;
};

inline const EmbeddedHeader embeddedHeaders[] = {
${entries}};

} // namespace walkthrough
")
write_if_changed(${OUTPUT} "${content}")
