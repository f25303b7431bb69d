set(expected_error "walkthrough: heapdrill: \"--\" stands for no values and comes alone")
include(${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
