# A leading plus sign is read; the number is shown without it.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_neither_is_a_key(200 -1)
