# chainwalk's walkthrough shows the five cells at their addresses, which depend on the
# allocator. The five are read from the lines "depth N is given ADDRESS"; each must be in
# pointer form and all five different; then the whole output must be chainwalk.template with
# those addresses put in for @A1@ to @A5@, so every "next" link, every level of the release
# and every line of the program's trace must name the right cell.
string(REGEX MATCHALL "depth [1-5] is given 0x[0-9a-f]+" given "${OUTPUT}")
list(LENGTH given count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "expected five lines \"depth N is given ADDRESS\", found ${count}\n${report}")
endif()
set(seen "")
foreach(line IN LISTS given)
  string(REGEX MATCH "^depth ([1-5]) is given (0x[0-9a-f]+)$" parts "${line}")
  set(depth "${CMAKE_MATCH_1}")
  set(address "${CMAKE_MATCH_2}")
  string(LENGTH "${address}" length)
  if(NOT address MATCHES "^0x[1-9a-f][0-9a-f]*$" OR length GREATER 18)
    message(FATAL_ERROR "${address} is not an address in pointer form\n${report}")
  endif()
  list(FIND seen "${address}" earlier)
  if(NOT earlier EQUAL -1)
    message(FATAL_ERROR "two cells at the one address ${address}\n${report}")
  endif()
  list(APPEND seen "${address}")
  set(A${depth} "${address}")
endforeach()
file(READ ${CMAKE_CURRENT_LIST_DIR}/chainwalk.template template)
string(CONFIGURE "${template}" expected @ONLY)
if(NOT OUTPUT STREQUAL expected)
  visible("${expected}" expected_shown)
  message(FATAL_ERROR "standard output differs from chainwalk.template with the cells at "
                      "${seen}\nexpected:\n${expected_shown}\n${report}")
endif()
