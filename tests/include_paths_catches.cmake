# Checks that include_paths.cmake catches each way of breaking the include rule: it is run on a
# small tree made here, in WORK (emptied first), whose sources hold one include of each kind,
# and must fail naming every bad one and none of the good.
#
#   cmake -DCHECK=include_paths.cmake -DWORK=dir -P include_paths_catches.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable CHECK WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "include_paths_catches: ${variable} is not set")
  endif()
endforeach()

# The tree: a project root with a header a/b.hpp and a build folder holding a generated header.
set(root ${WORK}/root)
set(generated ${WORK}/generated)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${root}/a/b.hpp "#pragma once\n")
file(WRITE ${generated}/walkthrough/generated/made.hpp "#pragma once\n")
# Sources that keep the rule: a path from the root, a generated header, a system header.
file(WRITE ${root}/a/good.cpp
     "#include \"a/b.hpp\"\n#include \"walkthrough/generated/made.hpp\"\n#include <vector>\n")
file(WRITE ${root}/top.hpp "  #  include \"a/b.hpp\" // indented, with a comment\n")
# Sources that break it, each once; and a build tree at the top, which is not looked in.
file(WRITE ${root}/a/bare.cpp "#include \"b.hpp\"\n")
file(WRITE ${root}/c/up.hpp "#include \"../a/b.hpp\"\n")
file(WRITE ${root}/c/dot.cpp "#include \"./a/b.hpp\"\n")
file(WRITE ${root}/c/missing.hpp "#include \"a/gone.hpp\"\n")
file(WRITE ${root}/c/folder.hpp "#include \"a\"\n")
file(WRITE ${root}/c/not_made.cpp "#include \"walkthrough/generated/other.hpp\"\n")
file(WRITE ${root}/c/absolute.cpp "#include \"${root}/a/b.hpp\"\n")
file(WRITE ${root}/out/CMakeCache.txt "")
file(WRITE ${root}/out/skipped.cpp "#include \"skipped.hpp\"\n")
file(WRITE ${root}/build/skipped.cpp "#include \"skipped.hpp\"\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DGENERATED=${generated} -P ${CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree of bad includes:\n${said}")
endif()
# CMake wraps a long message: its words are compared with the line breaks made spaces.
string(REGEX REPLACE "[ \n]+" " " said "${said}")
set(problems "")
foreach(caught IN ITEMS "a/bare.cpp: #include \"b.hpp\" names no file"
                        "c/up.hpp: #include \"../a/b.hpp\" is not written from the project root"
                        "c/dot.cpp: #include \"./a/b.hpp\" is not written from the project root"
                        "c/missing.hpp: #include \"a/gone.hpp\" names no file"
                        "c/folder.hpp: #include \"a\" names no file"
                        "c/not_made.cpp: #include \"walkthrough/generated/other.hpp\" is no header"
                        "c/absolute.cpp: #include \"${root}/a/b.hpp\" is not written")
  string(FIND "${said}" "${caught}" at)
  if(at EQUAL -1)
    string(APPEND problems "  not caught: ${caught}\n")
  endif()
endforeach()
foreach(passed IN ITEMS good.cpp top.hpp skipped.cpp)
  string(FIND "${said}" "${passed}" at)
  if(NOT at EQUAL -1)
    string(APPEND problems "  blamed, though it keeps the rule or is not looked in: ${passed}\n")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "include_paths.cmake on the tree of bad includes:\n${problems}"
                      "it said:\n${said}")
endif()
