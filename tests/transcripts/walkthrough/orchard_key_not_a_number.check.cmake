set(expected_error "walkthrough: orchard: the key \"x9\" is not a 32-bit decimal integer")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
