set(expected_error "walkthrough: ringsort: \"-\" stands for no values and must be the only argument")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
