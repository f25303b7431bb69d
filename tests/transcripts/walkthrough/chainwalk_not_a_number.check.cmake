set(expected_error "walkthrough: chainwalk: \"1e3\" is not a 32-bit decimal integer")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
