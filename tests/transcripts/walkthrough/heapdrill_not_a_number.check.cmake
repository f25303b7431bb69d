set(expected_error "walkthrough: heapdrill: \"12abc\" is neither a 32-bit decimal integer nor \"-\"")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
