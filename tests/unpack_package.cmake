# Unpacks a package into a fresh folder, as a user would, and checks that it holds exactly the
# files it should: no file missing, none left over from a build of something else.
#
#   cmake -DARCHIVE=file.zip|file.tar.gz -DDESTINATION=dir -DFILES=path[|path...]
#         [-DREADME=path -DREADME_LINE_END=LF|CRLF [-DREADME_WIDTH=80]
#          [-DREADME_NAMES=word|...] [-DREADME_FOREIGN=word|...]
#          [-DCD_FROM=prefix|... [-DCD_DOCUMENTS=file|...]]] -P unpack_package.cmake
#
# DESTINATION is emptied first. FILES are the paths the archive must hold, relative to
# DESTINATION (directories are not listed). README, one of them, is a text file that must use
# README_LINE_END for every line break, keep every line within README_WIDTH columns, name each
# of README_NAMES (what the archive holds) and none of README_FOREIGN (what belongs to another
# platform's archive).
#
# CD_FROM says where a user's unpacking puts the archive's contents, as the read-me's commands
# write that folder ("." for the folder the user is in): every "cd PATH" line of the read-me,
# and every one of the CD_DOCUMENTS (docs/delivered.md) that names the archive, must be
# PREFIX/REST for one PREFIX of CD_FROM (or REST alone for "."), with "\" read as "/", and REST
# must be the folder of the unpacked README, where the programs are.

cmake_minimum_required(VERSION 3.25)

foreach(variable ARCHIVE DESTINATION FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "unpack_package: ${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS ${ARCHIVE})
  message(FATAL_ERROR "no package ${ARCHIVE}")
endif()

file(REMOVE_RECURSE ${DESTINATION})
file(MAKE_DIRECTORY ${DESTINATION})
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${DESTINATION})

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${DESTINATION} ${DESTINATION}/*)
list(SORT found)
string(REPLACE "|" ";" expected "${FILES}")
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_shown "${found}")
  string(REPLACE ";" "\n  " expected_shown "${expected}")
  message(FATAL_ERROR "${ARCHIVE} holds\n  ${found_shown}\nbut should hold\n  ${expected_shown}")
endif()

if(DEFINED README)
  # In hexadecimal, one token per byte, so that "0d 0a " is a CRLF pair and nothing else.
  file(READ ${DESTINATION}/${README} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  if(bytes STREQUAL "")
    message(FATAL_ERROR "${README} is empty")
  endif()
  if(README_LINE_END STREQUAL "CRLF")
    string(REPLACE "0d 0a " "" rest "${bytes}")
  else()
    string(REPLACE "0a " "" rest "${bytes}")
  endif()
  string(FIND "${bytes}" "0a " first_break)
  string(FIND "${rest}" "0a " bare_lf)
  string(FIND "${rest}" "0d " stray_cr)
  if(first_break EQUAL -1 OR NOT bare_lf EQUAL -1 OR NOT stray_cr EQUAL -1)
    message(FATAL_ERROR "${README}: every line break should be ${README_LINE_END}")
  endif()
endif()

if(DEFINED README_WIDTH)
  set(FILES ${DESTINATION}/${README})
  set(WIDTH ${README_WIDTH})
  include(${CMAKE_CURRENT_LIST_DIR}/text_columns.cmake)
endif()

if(DEFINED README_NAMES OR DEFINED README_FOREIGN)
  file(READ ${DESTINATION}/${README} readme_text)
  string(REPLACE "|" ";" names "${README_NAMES}")
  foreach(name IN LISTS names)
    string(FIND "${readme_text}" "${name}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${README} does not name ${name}, which the archive holds")
    endif()
  endforeach()
  string(REPLACE "|" ";" foreign "${README_FOREIGN}")
  foreach(name IN LISTS foreign)
    string(FIND "${readme_text}" "${name}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${README} names ${name}, which belongs to another platform's archive")
    endif()
  endforeach()
endif()

# check_cd(SOURCE TEXT REQUIRED): every "cd PATH" line of TEXT (from SOURCE) leads into the folder
# of the unpacked README; with REQUIRED, TEXT must have one.
function(check_cd source text required)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REGEX MATCHALL "(^|\n) *cd [^\n]*" lines "${text}")
  get_filename_component(wanted ${DESTINATION}/${README} DIRECTORY)
  string(REPLACE "|" ";" prefixes "${CD_FROM}")
  set(checked 0)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n? *cd +" "" path "${line}")
    string(STRIP "${path}" path)
    string(REPLACE "\\" "/" path "${path}")
    set(rest "")
    foreach(prefix IN LISTS prefixes)
      if(prefix STREQUAL ".")
        if(NOT path MATCHES "^[/$%~]" AND NOT path MATCHES "^[A-Za-z]:")
          set(rest "${path}")
        endif()
      elseif(path STREQUAL prefix)
        set(rest .)
      else()
        string(LENGTH "${prefix}/" length)
        string(SUBSTRING "${path}" 0 ${length} start)
        if(start STREQUAL "${prefix}/")
          string(SUBSTRING "${path}" ${length} -1 rest)
        endif()
      endif()
    endforeach()
    if(rest STREQUAL "")
      message(FATAL_ERROR "${source}: \"cd ${path}\" goes into no folder the unpacking makes "
                          "(${CD_FROM})")
    endif()
    get_filename_component(reached ${DESTINATION}/${rest} ABSOLUTE)
    if(NOT reached STREQUAL wanted)
      file(RELATIVE_PATH shown ${DESTINATION} ${wanted})
      message(FATAL_ERROR "${source}: \"cd ${path}\" goes into the folder ${rest} of where the "
                          "archive is unpacked, but its programs are in ${shown}")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
  if(required AND checked EQUAL 0)
    message(FATAL_ERROR "${source} has no \"cd\" into the unpacked folder")
  endif()
endfunction()

if(DEFINED CD_FROM)
  file(READ ${DESTINATION}/${README} readme_text)
  check_cd(${README} "${readme_text}" TRUE)
  get_filename_component(archive_name ${ARCHIVE} NAME)
  string(REGEX REPLACE "\\.(zip|tar\\.gz)$" "" archive_name "${archive_name}")
  string(REPLACE "|" ";" documents "${CD_DOCUMENTS}")
  foreach(document IN LISTS documents)
    file(READ ${document} document_text)
    string(REPLACE "\r\n" "\n" document_text "${document_text}")
    # Only the cd lines that name this archive.
    string(REGEX MATCHALL "(^|\n) *cd [^\n]*" lines "${document_text}")
    set(own "")
    foreach(line IN LISTS lines)
      string(FIND "${line}" "${archive_name}" at)
      if(NOT at EQUAL -1)
        string(APPEND own "${line}\n")
      endif()
    endforeach()
    check_cd(${document} "${own}" TRUE)
  endforeach()
endif()
