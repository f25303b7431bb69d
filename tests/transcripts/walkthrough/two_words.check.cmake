set(expected_error "walkthrough: mirrorword takes one word")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
