# A number beyond 32 bits at the deletion prompt.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_refused_at_deletion(
  500 "the number for deleting from the tree must be from -2147483648 to 2147483647, not \"2147483648\"")
