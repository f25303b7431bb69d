# The input ends after the successor query.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_refused_at_deletion(-3 "input ended before the number for deleting from the tree")
