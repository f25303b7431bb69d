# Checks that the package of a build carries the playground page: installs the build's
# "delivered" component (what its archive holds) into a fresh PREFIX and expects PREFIX/PAGE to
# be the page the web build made, PAGE_BUILT, byte for byte, and a playground page at that
# (it holds the playground's form, <form id="playground").
#
#   cmake -DBUILD=dir -DPREFIX=dir -DPAGE=walkthrough.html -DPAGE_BUILT=path
#         -P delivered_page.cmake
#
# Cost: one install of the delivered component, then one comparison of the page.

cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD PREFIX PAGE PAGE_BUILT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "delivered_page: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component delivered
                        --prefix ${PREFIX}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --component delivered failed (${status}):\n"
                      "${output}")
endif()
if(NOT EXISTS ${PREFIX}/${PAGE})
  file(GLOB installed RELATIVE ${PREFIX} ${PREFIX}/*)
  list(JOIN installed ", " installed)
  message(FATAL_ERROR "the package goes without the playground page ${PAGE}: it holds "
                      "${installed}")
endif()
if(NOT EXISTS ${PAGE_BUILT})
  message(FATAL_ERROR "no playground page ${PAGE_BUILT}, which the build should have made")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFIX}/${PAGE} ${PAGE_BUILT}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "the package's ${PAGE} is not the page the web build made, ${PAGE_BUILT}")
endif()
file(READ ${PREFIX}/${PAGE} page)
string(FIND "${page}" "<form id=\"playground\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the package's ${PAGE} is not the playground page")
endif()
message(STATUS "the package carries ${PAGE}, the playground page the web build made")
