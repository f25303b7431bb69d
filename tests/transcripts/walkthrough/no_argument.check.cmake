set(expected_error "walkthrough: no program named")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
