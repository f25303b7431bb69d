# Links the unlinked object module of mirrorword by itself into a program, so that the
# transcript tests can run it as they run mirrorword.
#
#   cmake -DCXX=compiler [-DFLAGS="flags"] -DOBJECTS=obj[|obj...] -DPROGRAM=path
#         -P mirrorword_object.cmake
#
# OBJECTS must name exactly one object file: the module has to be the whole program, with
# nothing but the standard library beside it. FLAGS are the compile and link flags of the build
# the module came from (a sanitized module needs the sanitizer runtime at link time); the
# delivered module is linked with none, as its user would.

foreach(variable CXX OBJECTS PROGRAM)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "mirrorword_object: ${variable} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" objects "${OBJECTS}")
list(LENGTH objects count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the module should be one object file, got ${count}: ${objects}")
endif()
if(NOT EXISTS "${objects}")
  message(FATAL_ERROR "the object module ${objects} has not been built")
endif()

separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(REMOVE ${PROGRAM})
execute_process(COMMAND ${CXX} ${flags} ${objects} -o ${PROGRAM}
                OUTPUT_VARIABLE link_output
                ERROR_VARIABLE link_output
                RESULT_VARIABLE link_status)
if(NOT link_status EQUAL 0 OR NOT EXISTS ${PROGRAM})
  message(FATAL_ERROR "linking ${objects} alone failed (${link_status}):\n${link_output}")
endif()
