# A word of fifty-one letters: the refusal starts on a line of its own after the prompt.
string(REPLACE "\r\n" "\n" said "${errors}")
set(expected "\nmirrorword: the word has more than 50 letters; the stack and the queue hold 50\n")
if(NOT OUTPUT STREQUAL "Enter a string : ")
  message(FATAL_ERROR "standard output should be the prompt alone\n${report}")
endif()
if(NOT said STREQUAL expected)
  message(FATAL_ERROR "standard error should be:\n${expected}\n${report}")
endif()
