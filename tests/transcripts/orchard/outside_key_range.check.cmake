# Numbers outside 0 to 199 are never keys, whatever the clock gave.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_neither_is_a_key(500 -3)
