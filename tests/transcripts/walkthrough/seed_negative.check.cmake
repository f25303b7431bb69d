set(expected_error "walkthrough: orchard: the seed -7 is negative; a seed is 0 to 2147483647")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
