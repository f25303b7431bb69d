set(expected_error "walkthrough: unknown program \"heaptree\"")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
