# Checks that docs/architecture.md puts each header of walkthrough/ itself with the part that
# uses it: a header that a walk (walkthrough/walks/) includes belongs to the recording, and is
# named in the table's row "Recording"; any other, in the row "The command line".
#
#   cmake -DROOT=dir -P architecture_headers.cmake
#
# Cost: one read of each walk's header for each header of walkthrough/.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "architecture_headers: ROOT is not set")
endif()

file(READ ${ROOT}/docs/architecture.md page)
# row(PART OUT): sets OUT to the table's row of PART; stops without one.
function(row part out)
  if(NOT page MATCHES "\n(\\| ${part} \\|[^\n]*)")
    message(FATAL_ERROR "docs/architecture.md has no row \"${part}\"")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
row("Recording" recording)
row("The command line" command_line)

file(GLOB headers RELATIVE ${ROOT}/walkthrough ${ROOT}/walkthrough/*.hpp)
file(GLOB walks ${ROOT}/walkthrough/walks/*.hpp)
if(NOT headers OR NOT walks)
  message(FATAL_ERROR "no header in ${ROOT}/walkthrough/ or in ${ROOT}/walkthrough/walks/")
endif()
set(faults "")
foreach(header IN LISTS headers)
  set(includers "")
  foreach(walk IN LISTS walks)
    file(READ ${walk} text)
    string(FIND "${text}" "#include \"walkthrough/${header}\"" at)
    if(NOT at EQUAL -1)
      get_filename_component(name ${walk} NAME)
      list(APPEND includers ${name})
    endif()
  endforeach()
  if(includers)
    set(part "Recording")
    set(row_text "${recording}")
  else()
    set(part "The command line")
    set(row_text "${command_line}")
  endif()
  string(FIND "${row_text}" "`${header}`" named)
  if(named EQUAL -1)
    list(JOIN includers ", " includers)
    list(APPEND faults "${header} belongs to the row \"${part}\" (included by: ${includers})")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "docs/architecture.md's table:\n  ${report}")
endif()
message(STATUS "docs/architecture.md puts each header of walkthrough/ with the part that uses it")
