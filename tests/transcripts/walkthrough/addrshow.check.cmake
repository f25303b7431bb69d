# addrshow's walkthrough shows where a and aPtr are stored, which depends on the platform and
# the run. The two addresses are read from the lines "address of a" and "address of aPtr";
# each must be in pointer form and they must differ; then the whole output must be
# addrshow.template with them put in for @A@ and @P@, so that the value of aPtr is the address
# of a wherever it is shown and the arrow is drawn.
set(template_name addrshow.template)
include(${CMAKE_CURRENT_LIST_DIR}/addresses_of_a.cmake)
