set(expected_error "walkthrough: pileclone: \"pop\" is not a 32-bit decimal integer")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
