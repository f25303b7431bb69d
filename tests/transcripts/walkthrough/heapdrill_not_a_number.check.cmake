set(expected_error "walkthrough: heapdrill: \"12abc\" is not a 32-bit decimal integer")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
