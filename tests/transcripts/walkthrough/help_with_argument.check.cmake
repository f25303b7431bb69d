set(expected_error "walkthrough: --help takes no arguments")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
