# A full heap of 999 elements (the input is made by the .in.cmake script beside this one; the
# runner hands its path in INPUT). Judged by what must hold for any correct heap: all 999 prompts,
# a first listing that holds exactly the typed values in heap order, the smallest value removed,
# and a second listing of the other 998 values, again in heap order.

file(READ ${INPUT} input)
string(REGEX MATCHALL "-?[0-9]+" typed "${input}")
list(POP_FRONT typed count)
list(LENGTH typed typed_count)
if(NOT count EQUAL 999 OR NOT typed_count EQUAL 999)
  message(FATAL_ERROR "the made input should hold the count 999 and 999 values")
endif()

# Stops unless `listing` (numbers, each followed by one space) holds `values`, in any order, and
# is in heap order: no slot's value is greater than one of its children's.
function(expect_heap what listing values)
  if(NOT listing MATCHES "^(-?[0-9]+ )*$")
    message(FATAL_ERROR "${what} is not a list of numbers each followed by a space: ${listing}")
  endif()
  string(REGEX MATCHALL "-?[0-9]+" slots "${listing}")
  set(listed_sorted ${slots})
  set(values_sorted ${values})
  list(SORT listed_sorted)
  list(SORT values_sorted)
  if(NOT listed_sorted STREQUAL values_sorted)
    message(FATAL_ERROR "${what} does not hold the values it should:\n${listing}")
  endif()
  list(LENGTH slots n)
  if(n LESS 2)
    return()
  endif()
  foreach(slot RANGE 2 ${n})
    math(EXPR child "${slot} - 1")
    math(EXPR parent "${slot} / 2 - 1")
    list(GET slots ${child} child_value)
    list(GET slots ${parent} parent_value)
    if(parent_value GREATER child_value)
      message(FATAL_ERROR "${what}: slot ${slot} holds ${child_value}, below its parent's "
                          "${parent_value}:\n${listing}")
    endif()
  endforeach()
endfunction()

# The prompts, then the two line ends.
set(prompts "# of elements : ")
foreach(k RANGE 1 999)
  string(APPEND prompts "${k}th element : ")
endforeach()
string(APPEND prompts "\n\n")
string(LENGTH "${prompts}" prompts_length)
string(SUBSTRING "${OUTPUT}" 0 ${prompts_length} head)
if(NOT head STREQUAL prompts)
  message(FATAL_ERROR "the prompts differ from \"# of elements : 1th element : ... 999th "
                      "element : \" and two line ends")
endif()
string(SUBSTRING "${OUTPUT}" ${prompts_length} -1 rest)

# first listing \n\n removed value \n\n second listing, with nothing after it.
if(NOT rest MATCHES "^([^\n]*)\n\n([^\n]*)\n\n([^\n]*)$")
  message(FATAL_ERROR "after the prompts the output should be a listing, the removed value and "
                      "a listing, two line ends apart")
endif()
set(first "${CMAKE_MATCH_1}")
set(removed "${CMAKE_MATCH_2}")
set(second "${CMAKE_MATCH_3}")

expect_heap("the first listing" "${first}" "${typed}")

set(smallest "")
foreach(value IN LISTS typed)
  if(smallest STREQUAL "" OR value LESS smallest)
    set(smallest ${value})
  endif()
endforeach()
if(NOT removed STREQUAL smallest)
  message(FATAL_ERROR "the removed value is \"${removed}\", not the smallest, ${smallest}")
endif()

set(left ${typed})
list(FIND left ${smallest} at)
list(REMOVE_AT left ${at})
expect_heap("the second listing" "${second}" "${left}")
