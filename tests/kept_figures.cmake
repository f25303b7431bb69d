# Checks the figures kept in docs/figures/ against what walkthrough draws now, or, with UPDATE
# on, writes them afresh.
#
#   cmake -DWALKTHROUGH=path [-DEMULATOR=cmd|arg...] [-DFIGURES=dir] [-DUPDATE=ON]
#         -P kept_figures.cmake
#
# FIGURES (docs/figures/ by default) holds figures.txt, one figure a line: its file name, then
# the arguments walkthrough draws it with (split at spaces); "#" starts a comment line. Each
# figure is drawn, its line ends made LF (a Windows build writes CRLF), and compared byte for
# byte with the kept file (its line ends made LF too); every stale or missing figure is named, and so is an SVG file in
# FIGURES that figures.txt does not list. EMULATOR is a command put before walkthrough (a
# |-separated list), wine for a Windows build.
#
# Cost: one walkthrough run for each figure.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED WALKTHROUGH)
  message(FATAL_ERROR "kept_figures: set WALKTHROUGH to a built walkthrough")
endif()
if(NOT DEFINED FIGURES)
  get_filename_component(FIGURES ${CMAKE_CURRENT_LIST_DIR}/../docs/figures ABSOLUTE)
endif()
set(command ${WALKTHROUGH})
if(DEFINED EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  set(command ${emulator} ${WALKTHROUGH})
endif()
set(refresh "cmake -DWALKTHROUGH=${WALKTHROUGH} -DUPDATE=ON -P ${CMAKE_CURRENT_LIST_FILE}")

file(STRINGS ${FIGURES}/figures.txt lines)
set(listed "")
set(problems "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  separate_arguments(words UNIX_COMMAND "${line}")
  list(POP_FRONT words name)
  if(NOT name MATCHES "^[a-z0-9-]+\\.svg$" OR NOT words)
    message(FATAL_ERROR "figures.txt: \"${line}\" is not \"FILE.svg ARGUMENT...\"")
  endif()
  list(APPEND listed ${name})
  execute_process(COMMAND ${command} ${words} OUTPUT_VARIABLE drawn ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${name}: walkthrough ${words} failed (status ${status}):\n${errors}")
  endif()
  string(REPLACE "\r\n" "\n" drawn "${drawn}")
  if(NOT drawn MATCHES "^<\\?xml [^\n]*\n<svg ")
    message(FATAL_ERROR "${name}: walkthrough ${words} drew no SVG file:\n${drawn}")
  endif()
  set(kept_file ${FIGURES}/${name})
  if(UPDATE)
    file(WRITE ${kept_file} "${drawn}")
    message(STATUS "drew ${kept_file}")
  elseif(NOT EXISTS ${kept_file})
    list(APPEND problems "${name} is missing (walkthrough ${line})")
  else()
    file(READ ${kept_file} kept)
    string(REPLACE "\r\n" "\n" kept "${kept}")
    if(NOT kept STREQUAL drawn)
      string(REPLACE ";" " " shown "${words}")
      list(APPEND problems "${name} is stale: walkthrough ${shown} draws it otherwise now")
    endif()
  endif()
endforeach()

file(GLOB present RELATIVE ${FIGURES} ${FIGURES}/*.svg)
foreach(name IN LISTS present)
  if(NOT name IN_LIST listed)
    list(APPEND problems "${name} is kept but figures.txt does not list it")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "the kept figures in ${FIGURES} are not what walkthrough draws:\n  "
                      "${problems}\nIf the change is meant, draw them afresh with\n  ${refresh}")
endif()
