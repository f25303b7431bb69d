# The keys come from the clock, so the listing is judged by its properties: one to ten lines,
# each a decimal key below 50 followed by a line break, in strictly ascending order.

if(NOT OUTPUT MATCHES "^([0-9]+\n)+$")
  string(REPLACE "\n" "\\n" shown "${OUTPUT}")
  message(FATAL_ERROR "expected lines of decimal digits, each ending with a line break: '${shown}'")
endif()

string(REGEX REPLACE "\n$" "" body "${OUTPUT}")
string(REPLACE "\n" ";" lines "${body}")
list(LENGTH lines count)
if(count LESS 1 OR count GREATER 10)
  message(FATAL_ERROR "expected one to ten lines, got ${count}")
endif()

set(previous -1)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^(0|[1-9][0-9]*)$")
    message(FATAL_ERROR "'${line}' is not a decimal key without leading zeros")
  endif()
  if(NOT line LESS 50)
    message(FATAL_ERROR "key ${line} is not below 50")
  endif()
  if(NOT line GREATER previous)
    message(FATAL_ERROR "key ${line} does not follow ${previous} in strictly ascending order")
  endif()
  set(previous ${line})
endforeach()
