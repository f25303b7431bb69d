# Checks what kind of file a delivered program or object module is, as file(1) tells it, and
# that a stripped one has no debug section left.
#
#   cmake -DFILE=path -DKIND=words[|words...] [-DOBJDUMP=objdump] -P delivered_file.cmake
#
# Each entry of KIND must appear in what `file -b FILE` writes ("PE32 executable (console)
# Intel 80386", "statically linked", ...). With OBJDUMP given, FILE is a stripped one: no
# section of the headers objdump -h lists may be a debug section (.debug_*, .zdebug_*).

cmake_minimum_required(VERSION 3.25)

foreach(variable FILE KIND)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "delivered_file: ${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS ${FILE})
  message(FATAL_ERROR "no file ${FILE}")
endif()

find_program(FILE_COMMAND file REQUIRED)
execute_process(COMMAND ${FILE_COMMAND} -b ${FILE}
                OUTPUT_VARIABLE kind ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "file -b ${FILE} failed (${status}):\n${errors}")
endif()
string(STRIP "${kind}" kind)
string(REPLACE "|" ";" facts "${KIND}")
foreach(fact IN LISTS facts)
  string(FIND "${kind}" "${fact}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${FILE} is \"${kind}\", which lacks \"${fact}\"")
  endif()
endforeach()

if(DEFINED OBJDUMP)
  execute_process(COMMAND ${OBJDUMP} -h ${FILE}
                  OUTPUT_VARIABLE headers ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -h ${FILE} failed (${status}):\n${errors}")
  endif()
  # A section line: index, name, size, ...
  string(REGEX MATCHALL "\n *[0-9]+ +\\.z?debug[^ \n]*" debug_sections "${headers}")
  if(debug_sections)
    string(REGEX REPLACE "\n *[0-9]+ +" " " debug_sections "${debug_sections}")
    message(FATAL_ERROR "${FILE} is not stripped: it has the sections${debug_sections}")
  endif()
  # objdump must have read the sections at all: every program has a .text section.
  string(FIND "${headers}" " .text " text_at)
  if(text_at EQUAL -1)
    message(FATAL_ERROR "${OBJDUMP} -h ${FILE} lists no .text section:\n${headers}")
  endif()
endif()
