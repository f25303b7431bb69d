# addrshow writes four addresses in pointer form, one to a line. Their digits depend on where
# the locals are placed, so only their form and their relations are checked: lines 1, 2 and 4
# (the pointer's value and the integer's address) are one address, line 3 (the pointer's own
# address) another.
set(address "0x[1-9a-f][0-9a-f]*")
if(NOT OUTPUT MATCHES "^(${address})\n(${address})\n(${address})\n(${address})\n$")
  message(FATAL_ERROR "expected four lines, each a lowercase 0x address without leading "
                      "zeros\n${report}")
endif()
set(line1 "${CMAKE_MATCH_1}")
set(line2 "${CMAKE_MATCH_2}")
set(line3 "${CMAKE_MATCH_3}")
set(line4 "${CMAKE_MATCH_4}")

foreach(line IN ITEMS "${line1}" "${line2}" "${line3}" "${line4}")
  string(LENGTH "${line}" length)
  if(length GREATER 18)
    message(FATAL_ERROR "${line} has more hexadecimal digits than an address can\n${report}")
  endif()
endforeach()

if(NOT line2 STREQUAL line1 OR NOT line4 STREQUAL line1)
  message(FATAL_ERROR "lines 1, 2 and 4 should show the same address\n${report}")
endif()
if(line3 STREQUAL line1)
  message(FATAL_ERROR "line 3 should show an address different from the others\n${report}")
endif()
