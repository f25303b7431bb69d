set(program orchard)
include(${CMAKE_CURRENT_LIST_DIR}/clock_seed.cmake)
