# Checks that a program built for Windows is what is delivered: a 32-bit (PE32, i386) console
# program that loads no DLL but Windows' own, so that it runs from wherever it is copied to.
#
#   cmake -DPROGRAM=file.exe -DOBJDUMP=objdump -P windows_executable.cmake
#
# The facts come from the program's headers as objdump -p writes them.

cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM OBJDUMP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "windows_executable: ${variable} is not set")
  endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
                OUTPUT_VARIABLE headers
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed (${status}):\n${errors}")
endif()

# "(PE32)" with its parenthesis: a 64-bit program says "(PE32+)".
foreach(fact "file format pei-i386" "(PE32)" "(Windows CUI)")
  string(FIND "${headers}" "${fact}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM}: the headers lack \"${fact}\"\n${headers}")
  endif()
endforeach()

# DLLs that come with every Windows; a compiler runtime (libstdc++-6.dll, libgcc_s_dw2-1.dll,
# libwinpthread-1.dll) must instead be linked into the program.
set(system_dlls kernel32.dll msvcrt.dll user32.dll advapi32.dll ntdll.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM}: no imported DLL found in the headers\n${headers}")
endif()
foreach(import IN LISTS imports)
  string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll_lower)
  if(NOT dll_lower IN_LIST system_dlls)
    message(FATAL_ERROR "${PROGRAM} needs ${dll}, which does not come with Windows")
  endif()
endforeach()
