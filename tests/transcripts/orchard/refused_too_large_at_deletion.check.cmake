# A number beyond 32 bits at the deletion prompt.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_refused_at_deletion(500 "expected a whole number for deleting from the tree")
