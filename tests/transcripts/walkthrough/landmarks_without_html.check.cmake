set(expected_error "walkthrough: --landmarks needs --html")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
