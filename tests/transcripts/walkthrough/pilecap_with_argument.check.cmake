set(expected_error "walkthrough: pilecap takes no arguments")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
