# chainwalk writes seventeen lines, five of which end in the address of a cell just released.
# Those digits depend on the allocator, so each address is masked and the text compared byte
# for byte; then the addresses must be in pointer form (lowercase hexadecimal after 0x, no
# leading zero) and name five different cells.
set(expected "The list has 5 nodes.\n\n8 11 32 76 52 \n\nEmpty list\nHead = 0\n\n")
foreach(cell RANGE 1 5)
  string(APPEND expected "Head = <address>\n\n")
endforeach()

string(REGEX MATCHALL "0x[0-9a-f]*" addresses "${OUTPUT}")
string(REGEX REPLACE "0x[0-9a-f]*" "<address>" masked "${OUTPUT}")
if(NOT masked STREQUAL expected)
  visible("${expected}" expected_shown)
  message(FATAL_ERROR "standard output differs (addresses shown as <address>)\n"
                      "expected:\n${expected_shown}\n${report}")
endif()

list(LENGTH addresses count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "expected five addresses, found ${count}\n${report}")
endif()
foreach(address IN LISTS addresses)
  string(LENGTH "${address}" length)
  if(NOT address MATCHES "^0x[1-9a-f][0-9a-f]*$" OR length GREATER 18)
    message(FATAL_ERROR "${address} is not an address in pointer form\n${report}")
  endif()
endforeach()
set(distinct ${addresses})
list(REMOVE_DUPLICATES distinct)
list(LENGTH distinct distinct_count)
if(NOT distinct_count EQUAL 5)
  message(FATAL_ERROR "the five cells should have five different addresses\n${report}")
endif()
