set(expected_error "walkthrough: heapdrill: 1000 values; the heap holds at most 999")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
