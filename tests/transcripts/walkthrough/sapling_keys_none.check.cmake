set(expected_error "walkthrough: sapling: \"--keys\" needs 1 to 99 keys after it, and none is given")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
