set(expected_error "walkthrough: mirrorword: the word has more than 50 letters; the stack and the queue hold 50")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
