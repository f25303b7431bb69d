# Checks the include rule of the sources: every quoted #include in a .cpp or .hpp file under ROOT
# names its file by the path from ROOT, so that one include path (the project root) finds every
# header and a header reads the same wherever it is included from. A quoted include passes when
#   - its path has no "." or ".." part and does not start with "/", and
#   - it is a file at ROOT/PATH, or, for a PATH under walkthrough/generated/, at GENERATED/PATH:
#     the headers the build makes (GENERATED is the build folder, which is on the include path
#     of whatever includes them).
# A bare name ("cells.hpp" for "common/cells.hpp") fails, since no file of that path is at ROOT.
#
#   cmake -DROOT=dir -DGENERATED=dir -P include_paths.cmake
#
# The folders build/ and install/ of ROOT (where the presets build and install), hidden folders
# and any folder at ROOT's top that holds a CMakeCache.txt (a build tree) are not looked in.
# Every include that fails is named, with its file, before the check stops. Cost: one read of
# each source file's #include lines.

cmake_minimum_required(VERSION 3.25)

foreach(variable ROOT GENERATED)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "include_paths: ${variable} is not set")
  endif()
endforeach()

# The folders at ROOT's top that hold sources, and the sources at the top itself.
file(GLOB tops LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
set(sources "")
foreach(top IN LISTS tops)
  if(top MATCHES "^\\." OR top STREQUAL "build" OR top STREQUAL "install")
    continue()
  endif()
  if(IS_DIRECTORY ${ROOT}/${top})
    if(NOT EXISTS ${ROOT}/${top}/CMakeCache.txt)
      file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.hpp)
      list(APPEND sources ${found})
    endif()
  elseif(top MATCHES "\\.(cpp|hpp)$")
    list(APPEND sources ${top})
  endif()
endforeach()
list(SORT sources)
if(NOT sources)
  message(FATAL_ERROR "include_paths: no .cpp or .hpp file under ${ROOT}")
endif()

set(failures "")
set(checked 0)
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} directives REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(directive IN LISTS directives)
    if(NOT directive MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
      list(APPEND failures "${source}: ${directive}: the quoted name is not closed")
      continue()
    endif()
    set(path "${CMAKE_MATCH_1}")
    math(EXPR checked "${checked} + 1")
    if(path MATCHES "(^|/)\\.\\.?(/|$)" OR path MATCHES "^/")
      list(APPEND failures "${source}: #include \"${path}\" is not written from the project root")
    elseif(path MATCHES "^walkthrough/generated/")
      if(NOT EXISTS ${GENERATED}/${path} OR IS_DIRECTORY ${GENERATED}/${path})
        list(APPEND failures "${source}: #include \"${path}\" is no header the build made")
      endif()
    elseif(NOT EXISTS ${ROOT}/${path} OR IS_DIRECTORY ${ROOT}/${path})
      list(APPEND failures "${source}: #include \"${path}\" names no file from the project root")
    endif()
  endforeach()
endforeach()

list(LENGTH sources files)
if(failures)
  list(JOIN failures "\n  " shown)
  message(FATAL_ERROR "include_paths: quoted includes that break the rule:\n  ${shown}")
endif()
message(STATUS "include_paths: ${checked} quoted includes in ${files} files, each from the root")
