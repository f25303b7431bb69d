# An element that holds a terminal's colour sequence: the refusal starts on a line of its own
# after the prompt and shows the escape byte as \x1b, so the terminal's colours stay as they are.
string(REPLACE "\r\n" "\n" said "${errors}")
set(expected "\nheapdrill: element 2 must be a whole number, not \"\\x1b[31mred\"\n")
if(NOT OUTPUT STREQUAL "# of elements : 1th element : 2th element : ")
  message(FATAL_ERROR "standard output should stop after the second element prompt\n${report}")
endif()
if(NOT said STREQUAL expected)
  message(FATAL_ERROR "standard error should be:\n${expected}\n${report}")
endif()
