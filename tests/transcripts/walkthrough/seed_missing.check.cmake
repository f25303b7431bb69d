set(expected_error "walkthrough: orchard: --seed needs a number after it")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
