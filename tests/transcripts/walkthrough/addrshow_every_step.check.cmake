# addrshow's walkthrough with --every-step shows where a and aPtr are stored, which depends on
# the platform and the run. The two addresses are read from the first lines "address of a" and
# "address of aPtr"; each must be in pointer form and they must differ; then the whole output
# must be addrshow_every_step.template with them put in for @A@ and @P@, so that the value of
# aPtr is the address of a wherever it is shown and every step draws the arrow.
set(template_name addrshow_every_step.template)
include(${CMAKE_CURRENT_LIST_DIR}/addresses_of_a.cmake)
