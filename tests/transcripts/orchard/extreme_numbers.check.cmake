# The largest and the smallest 32-bit numbers are read and shown as typed.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_neither_is_a_key(2147483647 -2147483648)
