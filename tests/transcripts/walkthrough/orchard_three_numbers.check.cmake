set(expected_error "walkthrough: orchard takes at most 2 numbers, and \"3\" is one more")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
