set(expected_error "walkthrough: pilecap: \"push\" is neither a 32-bit decimal integer nor \"pop\"")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
