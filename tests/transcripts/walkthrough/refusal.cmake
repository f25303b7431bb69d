# Checks a refused command line: nothing on standard output, and on standard error first the
# line `expected_error` (set by the case), then the usage. Included by the refusal cases here;
# `report` and `errors` come from the transcript runner, which has checked the status already.
string(REPLACE "\r" "" stderr_text "${errors}")
if(NOT OUTPUT STREQUAL "")
  message(FATAL_ERROR "a refusal should write nothing on standard output\n${report}")
endif()
string(CONCAT wanted "${expected_error}\n"
       "usage: walkthrough [--every-step] [--step] [--quiz] PROGRAM [ARGUMENT...]\n"
       "       walkthrough --html PROGRAM [ARGUMENT...] > PAGE.html\n"
       "       walkthrough --svg [--svg-step N] PROGRAM [ARGUMENT...] > FIGURE.svg\n"
       "PROGRAM is orchard, heapdrill, mirrorword, pilecap, pileclone, chainwalk,\n"
       "ringsort, sapling or addrshow; walkthrough --help says what each one takes.\n")
if(NOT stderr_text STREQUAL wanted)
  message(FATAL_ERROR "standard error should be:\n${wanted}\n${report}")
endif()
