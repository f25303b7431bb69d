set(expected_error "walkthrough: addrshow takes at most one number, N, and \"6\" is one more")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
