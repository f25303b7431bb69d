# The packages: the delivered forms as one archive per platform, made by CPack (the package
# presets `release` and `windows`, the last step of the workflows of the same names).
#
#   structures-VERSION-win32.zip           Windows: every delivered program as a stripped 32-bit
#                                          console .exe, walkthrough.exe among them, and
#                                          walkthrough.html, the playground page, beside
#                                          README.txt (CRLF line ends)
#   structures-VERSION-linux-x86_64.tar.gz Linux: bin/mirrorword (static, stripped),
#                                          lib/mirrorword.o (unstripped) and README.txt
#
# Each archive holds one folder named as the archive. Only the install component "delivered"
# goes in (see cmake/Programs.cmake); the "local" one (mirrorword.exe and its COFF module on
# Windows, the other programs on Linux) is for a developer's `cmake --install` alone. The
# archives land in build/packages/ (packageDirectory of the package presets), and beside them
# only the playground page, walkthrough.html, which the package steps copy there.

# The archives' base names, known on every platform: the check of the unpacked packages
# (tests/delivered.cmake) runs on Linux and opens both.
set(WINDOWS_PACKAGE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win32)
set(LINUX_PACKAGE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-linux-x86_64)

# The read-me of each archive, written for its own platform
# (cmake/package-readme-PLATFORM.txt.in) with that platform's line ends, every line within 80
# columns so that it wraps neither in Notepad nor at a console. Both are made on every platform,
# so that the tests check both (tests/CMakeLists.txt); the archive of this build holds its own
# as README.txt.
#
# WINDOWS_PROGRAM_LIST: the Windows archive's programs, "orchard.exe, heapdrill.exe, ...",
# broken into lines of at most 78 columns, each two spaces in.
get_property(windows_programs GLOBAL PROPERTY WINDOWS_PROGRAMS)
list(TRANSFORM windows_programs APPEND .exe)
list(JOIN windows_programs ", " names)
string(REPLACE ", " ",;" words "${names}")
set(WINDOWS_PROGRAM_LIST "")
set(line "")
foreach(word IN LISTS words)
  string(LENGTH "  ${line} ${word}" width)
  if(line STREQUAL "")
    set(line "${word}")
  elseif(width GREATER 78)
    string(APPEND WINDOWS_PROGRAM_LIST "${line}\n  ")
    set(line "${word}")
  else()
    string(APPEND line " ${word}")
  endif()
endforeach()
string(APPEND WINDOWS_PROGRAM_LIST "${line}")
# The list's own line breaks are written as they are: a second pass gives them CRLF too.
# The playground page, walkthrough.html, that the web preset makes (cmake --workflow --preset web,
# into build/web/): the Windows archive carries it beside walkthrough.exe, and each package step
# copies it beside the archives (cmake/CopyWebPage.cmake, run by cpack once the archive is made).
# The Windows build makes the page itself, through the web preset (configured once, then built
# with every build, which does nothing when the page is up to date), so that its archive never
# goes without it; without emscripten its configure stops and says so. The release build packs
# no page: it copies the one it finds at configure time, or says it has none.
set(WEB_PAGE ${PROJECT_SOURCE_DIR}/build/web/walkthrough.html
    CACHE FILEPATH "The playground page the packages carry, made by the web preset")
set(WINDOWS_WEB_PAGE_NOTE "")
if(WIN32)
  find_program(EMSCRIPTEN_COMPILER emcc NO_CMAKE_FIND_ROOT_PATH)
  if(NOT EMSCRIPTEN_COMPILER)
    message(FATAL_ERROR "The Windows package carries the playground page, which the web preset "
                        "compiles with emscripten, and emscripten's emcc is not installed: "
                        "install it (apt-get install emscripten) and configure again")
  endif()
  set(web_build ${PROJECT_SOURCE_DIR}/build/web)
  if(NOT WEB_PAGE STREQUAL ${web_build}/walkthrough.html)
    message(FATAL_ERROR "WEB_PAGE: the Windows build makes the playground page itself, as "
                        "${web_build}/walkthrough.html; leave WEB_PAGE unset")
  endif()
  add_custom_command(OUTPUT ${web_build}/CMakeCache.txt
                     COMMAND ${CMAKE_COMMAND} --preset web
                     WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                     COMMENT "Configuring the web build of the playground page (build/web/)"
                     VERBATIM)
  add_custom_target(playground_page ALL
                    COMMAND ${CMAKE_COMMAND} --build --preset web
                    DEPENDS ${web_build}/CMakeCache.txt
                    BYPRODUCTS ${WEB_PAGE}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    COMMENT "Building the playground page (build/web/walkthrough.html)"
                    VERBATIM USES_TERMINAL)
  install(FILES ${WEB_PAGE} DESTINATION . COMPONENT delivered)
  string(CONCAT WINDOWS_WEB_PAGE_NOTE
      "\nwalkthrough.html is the same walkthrough in a web page: double-click it to open\n"
      "it in your web browser, with nothing to install and no network needed. Choose\n"
      "a program, type its input and press Walk, then step through it or switch the\n"
      "quiz on.\n")
elseif(NOT EXISTS ${WEB_PAGE})
  message(STATUS "No playground page ${WEB_PAGE}: the release package step copies none beside "
                  "the archives (the Windows build, or cmake --workflow --preset web, makes it)")
endif()
if(WIN32 OR EXISTS ${WEB_PAGE})
  set(CPACK_STRUCTURES_WEB_PAGE ${WEB_PAGE})
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CopyWebPage.cmake)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/package-readme-windows.txt.in README-windows-lf.txt @ONLY)
configure_file(${CMAKE_CURRENT_BINARY_DIR}/README-windows-lf.txt README-windows.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package-readme-linux.txt.in README-linux.txt @ONLY
               NEWLINE_STYLE LF)
if(WIN32)
  set(package_name ${WINDOWS_PACKAGE_NAME})
  set(readme README-windows.txt)
  set(CPACK_GENERATOR ZIP)
else()
  set(package_name ${LINUX_PACKAGE_NAME})
  set(readme README-linux.txt)
  set(CPACK_GENERATOR TGZ)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${readme} DESTINATION . RENAME README.txt
        COMPONENT delivered)

set(CPACK_PACKAGE_FILE_NAME ${package_name})
# Only the delivered component, installed as one tree (not an archive per component).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};delivered;/")
# Installs with `cmake --install --strip`: every installed program loses its symbols and debug
# sections (CMAKE_STRIP of the toolchain); installed plain files, mirrorword.o among them, keep
# theirs.
set(CPACK_STRIP_FILES ON)
# Dates and time stamps from the commit built (0 outside a git checkout), not from the clock.
set(CPACK_COMMIT_TIME 0)
find_package(Git QUIET)
if(Git_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE git_status)
  if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(CPACK_COMMIT_TIME ${commit_time})
  endif()
endif()
# CPack's working files (the folder _CPack_Packages) go into this build's own tree, so that the
# folder the archives are written to (build/packages/, packageDirectory of the package presets)
# holds the archives alone: see cmake/CPackOptions.cmake.
set(CPACK_STRUCTURES_WORK_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
# No source package.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
