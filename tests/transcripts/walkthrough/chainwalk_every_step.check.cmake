# chainwalk's walkthrough with --every-step shows the five cells at their addresses, which
# depend on the allocator. The five are read from the lines "new cell ADDRESS: data V, next 0",
# in the order the cells are made; each must be in pointer form and all five different; then
# the whole output must be chainwalk_every_step.template with those addresses put in for @A1@
# to @A5@, so every link, every released cell and every level of the release must name the
# right cell.
string(REGEX MATCHALL "\n  new cell 0x[0-9a-f]+: data" made "${OUTPUT}")
list(LENGTH made count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "expected five lines \"new cell ADDRESS: ...\", found ${count}\n${report}")
endif()
set(seen "")
set(number 0)
foreach(line IN LISTS made)
  string(REGEX MATCH "(0x[0-9a-f]+)" address "${line}")
  string(LENGTH "${address}" length)
  if(NOT address MATCHES "^0x[1-9a-f][0-9a-f]*$" OR length GREATER 18)
    message(FATAL_ERROR "${address} is not an address in pointer form\n${report}")
  endif()
  list(FIND seen "${address}" earlier)
  if(NOT earlier EQUAL -1)
    message(FATAL_ERROR "two cells at the one address ${address}\n${report}")
  endif()
  list(APPEND seen "${address}")
  math(EXPR number "${number} + 1")
  set(A${number} "${address}")
endforeach()
file(READ ${CMAKE_CURRENT_LIST_DIR}/chainwalk_every_step.template template)
string(CONFIGURE "${template}" expected @ONLY)
if(NOT OUTPUT STREQUAL expected)
  visible("${expected}" expected_shown)
  message(FATAL_ERROR "standard output differs from chainwalk_every_step.template with the "
                      "cells at ${seen}\nexpected:\n${expected_shown}\n${report}")
endif()
