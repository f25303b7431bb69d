# No input at all: the run stops at the successor prompt.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_refused_at_successor("input ended before the number for finding its successor")
