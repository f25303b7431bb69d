# A full heap: the count 999, then 999 elements from 2147483647 (twice) down to -2147483648 and
# last the sentinel's own value -2147483647. Each value but the first few is smaller than all
# before it and climbs to the root; the values span the whole 32-bit range, so a comparison made
# by subtraction would overflow. Ten numbers a line.
set(values 2147483647 2147483647)
foreach(k RANGE 3 997)
  math(EXPR value "2147483647 - ${k} * 4300000")
  list(APPEND values ${value})
endforeach()
list(APPEND values -2147483648 -2147483647)

set(text "999\n")
set(column 0)
foreach(value IN LISTS values)
  string(APPEND text "${value}")
  math(EXPR column "${column} + 1")
  if(column EQUAL 10)
    string(APPEND text "\n")
    set(column 0)
  else()
    string(APPEND text " ")
  endif()
endforeach()
string(STRIP "${text}" text)
file(WRITE ${INPUT} "${text}\n")
