# Writes the playground page: runs the shell (an emscripten executable) under the emulator
# (node), which writes the page with the marker "<!-- walkthrough module -->" where the module's
# script goes, and puts the module's JavaScript there inside a script element. Fails when the
# shell fails, when the marker is not there exactly once, or when the module's script holds
# "</script" (in any case), which would end its script element early.
#
#   cmake "-DEMULATOR=node[|arg...]" -DSHELL=shell.js -DMODULE=module.js -DOUTPUT=page.html
#         -P playground_page.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable EMULATOR SHELL MODULE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "playground_page: ${variable} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" emulator "${EMULATOR}")

execute_process(COMMAND ${emulator} ${SHELL} OUTPUT_VARIABLE page ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "playground_page: ${SHELL} failed (${status}):\n${errors}")
endif()

set(marker "<!-- walkthrough module -->")
string(FIND "${page}" "${marker}" first)
string(FIND "${page}" "${marker}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
  message(FATAL_ERROR "playground_page: the shell's page does not hold ${marker} exactly once")
endif()

file(READ ${MODULE} module)
string(TOLOWER "${module}" lowered)
string(FIND "${lowered}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "playground_page: ${MODULE} holds \"</script\" at byte ${closing}; "
                      "it would end the page's script element")
endif()

string(SUBSTRING "${page}" 0 ${first} before)
string(LENGTH "${marker}" marker_length)
math(EXPR after_start "${first} + ${marker_length}")
string(SUBSTRING "${page}" ${after_start} -1 after)
file(WRITE ${OUTPUT} "${before}<script>\n${module}</script>${after}")
