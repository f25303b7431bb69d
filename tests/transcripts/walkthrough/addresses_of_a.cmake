# Checks an addrshow walk, whose addresses of a and aPtr depend on the platform and the run: the
# two are read from the lines "address of a" and "address of aPtr"; each must be in pointer form
# and they must differ; then the whole output must be the template `template_name` (set by the
# case) with them put in for @A@ and @P@. Included by the addrshow cases here; `OUTPUT`,
# `report` and visible() come from the transcript runner.
foreach(name IN ITEMS a aPtr)
  if(NOT OUTPUT MATCHES "\n  address of ${name} +(0x[0-9a-f]+)\n")
    message(FATAL_ERROR "no line \"address of ${name} ADDRESS\"\n${report}")
  endif()
  set(address "${CMAKE_MATCH_1}")
  string(LENGTH "${address}" length)
  if(NOT address MATCHES "^0x[1-9a-f][0-9a-f]*$" OR length GREATER 18)
    message(FATAL_ERROR "${address} is not an address in pointer form\n${report}")
  endif()
  set(address_of_${name} "${address}")
endforeach()
if(address_of_a STREQUAL address_of_aPtr)
  message(FATAL_ERROR "a and aPtr cannot be stored at one address\n${report}")
endif()
set(A "${address_of_a}")
set(P "${address_of_aPtr}")
file(READ ${CMAKE_CURRENT_LIST_DIR}/${template_name} template)
string(CONFIGURE "${template}" expected @ONLY)
if(NOT OUTPUT STREQUAL expected)
  visible("${expected}" expected_shown)
  message(FATAL_ERROR "standard output differs from ${template_name} with a at ${A} and aPtr "
                      "at ${P}\nexpected:\n${expected_shown}\n${report}")
endif()
