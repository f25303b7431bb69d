# A word that is not a number at the successor prompt.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_refused_at_successor(
  "the number for finding its successor must be a whole number, not \"twelve\"")
