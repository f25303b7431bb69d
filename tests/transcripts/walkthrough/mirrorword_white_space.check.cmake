set(expected_error "walkthrough: mirrorword: the word holds white space, which ends a word")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
