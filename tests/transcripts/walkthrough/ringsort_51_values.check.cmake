set(expected_error "walkthrough: ringsort takes at most 50 numbers, and \"51\" is one more")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
