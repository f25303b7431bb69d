# Standard input a directory: the read of the successor's key fails, and the refusal says so
# rather than that the input ended.
include(${CMAKE_CURRENT_LIST_DIR}/orchard_output.cmake)
orchard_check_refused_at_successor("reading the input failed before the number for finding its successor")
