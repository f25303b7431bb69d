# A thousandth value, inserted into heapdrill's full heap of 999, is walked as heapdrill's insert
# refuses it, and the script goes on: its landmark comes once, between the 999th insertion's and
# the removal's, and draws the heap as the 999th insertion left it; the removal after it then
# answers the smallest of those 999, 1. A sentence wrapped onto lines of its own is read as one.
string(REPLACE "\n  " " " flat "${OUTPUT}")
set(refusal "\nInsert 1000: the heap is full, so 1000 is not taken and the heap stays as it was.\n")
string(FIND "${flat}" "\nInsert 999: " last_taken)
string(FIND "${flat}" "${refusal}" refused)
string(FIND "${flat}" "${refusal}" refused_last REVERSE)
string(FIND "${flat}" "\nRemove the smallest: remove answers 1, taken from slot 1;" removal)
if(refused EQUAL -1 OR NOT refused EQUAL refused_last)
  message(FATAL_ERROR "expected the landmark of 1000's refusal once\n${report}")
endif()
if(last_taken EQUAL -1 OR removal EQUAL -1 OR NOT last_taken LESS refused OR
   NOT refused LESS removal)
  message(FATAL_ERROR "expected the 999th insertion, the refusal of 1000, then the removal of "
                      "1, in that order\n${report}")
endif()
# The drawing after each of the two landmarks: from the empty line after its sentence to the
# next landmark.
math(EXPR after_taken "${last_taken} + 1")
string(SUBSTRING "${flat}" ${after_taken} -1 rest)
string(FIND "${rest}" "\n" sentence_end)
math(EXPR drawing_start "${after_taken} + ${sentence_end} + 1")
math(EXPR drawing_length "${refused} - ${drawing_start}")
string(SUBSTRING "${flat}" ${drawing_start} ${drawing_length} drawn_before)
string(LENGTH "${refusal}" refusal_length)
math(EXPR refused_start "${refused} + ${refusal_length}")
math(EXPR refused_length "${removal} - ${refused_start}")
string(SUBSTRING "${flat}" ${refused_start} ${refused_length} drawn_after)
if(NOT drawn_after STREQUAL drawn_before OR NOT drawn_before MATCHES "value 988 .* 999\n")
  message(FATAL_ERROR "the refusal should draw the full heap the 999th insertion left:\n"
                      "${drawn_before}\nnot:\n${drawn_after}")
endif()
