set(expected_error "walkthrough: sapling: the seed \"7x\" is not a 32-bit decimal integer")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
