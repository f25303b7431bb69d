# What the two embedding scripts share (cmake/embed_headers.cmake, cmake/embed_files.cmake):
# the text of a file made into the body of a C++ string literal, and the generated header
# written only when its text changes, so that an unchanged file rebuilds nothing.

# literal_body(TEXT INDENT OUT): sets OUT to TEXT as the inside of a string literal, one literal a
# line: backslashes and quotes escaped, no two question marks side by side (lest a compiler read
# a trigraph, "??(" and so on, or warn of one: each pass splits the pairs it finds, until none is
# left), each line end written \n and closing the line's literal, the next opening after INDENT.
function(literal_body text indent out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  while(text MATCHES "[?][?]")
    string(REPLACE "??" "?\\?" text "${text}")
  endwhile()
  string(REPLACE "\n" "\\n\"\n${indent}\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# write_if_changed(PATH CONTENT): writes CONTENT to PATH unless PATH holds it already.
function(write_if_changed path content)
  if(EXISTS ${path})
    file(READ ${path} previous)
    if(previous STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()
