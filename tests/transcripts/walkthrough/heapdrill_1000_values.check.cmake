set(expected_error "walkthrough: heapdrill: the heap holds at most 999 values at once, and \"1000\" (argument 1000) is one more")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
