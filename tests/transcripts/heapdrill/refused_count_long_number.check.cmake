# A count of thirty digits: the refusal names the range and shows the first twenty digits.
string(REPLACE "\r\n" "\n" said "${errors}")
set(expected
    "\nheapdrill: the number of elements must be from 0 to 999, not \"12345678901234567890\"...\n")
if(NOT OUTPUT STREQUAL "# of elements : ")
  message(FATAL_ERROR "standard output should stop after the count prompt\n${report}")
endif()
if(NOT said STREQUAL expected)
  message(FATAL_ERROR "standard error should be:\n${expected}\n${report}")
endif()
