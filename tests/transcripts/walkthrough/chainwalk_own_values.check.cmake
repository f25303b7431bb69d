# chainwalk's walkthrough of the learner's list 3 -1 shows its two cells at their addresses,
# which depend on the allocator. The two are read from the lines "depth N is given ADDRESS";
# each must be in pointer form and the two different; then the whole output must be
# chainwalk_own_values.template with them put in for @A1@ and @A2@, so every link and every
# line of the trace names the right cell.
string(REGEX MATCHALL "depth [1-2] is given 0x[0-9a-f]+" given "${OUTPUT}")
list(LENGTH given count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two lines \"depth N is given ADDRESS\", found ${count}\n${report}")
endif()
foreach(line IN LISTS given)
  string(REGEX MATCH "^depth ([1-2]) is given (0x[0-9a-f]+)$" parts "${line}")
  set(depth "${CMAKE_MATCH_1}")
  set(address "${CMAKE_MATCH_2}")
  string(LENGTH "${address}" length)
  if(NOT address MATCHES "^0x[1-9a-f][0-9a-f]*$" OR length GREATER 18)
    message(FATAL_ERROR "${address} is not an address in pointer form\n${report}")
  endif()
  set(A${depth} "${address}")
endforeach()
if(A1 STREQUAL A2)
  message(FATAL_ERROR "two cells at the one address ${A1}\n${report}")
endif()
file(READ ${CMAKE_CURRENT_LIST_DIR}/chainwalk_own_values.template template)
string(CONFIGURE "${template}" expected @ONLY)
if(NOT OUTPUT STREQUAL expected)
  visible("${expected}" expected_shown)
  message(FATAL_ERROR "standard output differs from chainwalk_own_values.template with the cells "
                      "at ${A1} and ${A2}\nexpected:\n${expected_shown}\n${report}")
endif()
