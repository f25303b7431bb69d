# add_console_program(NAME)
#
# Builds NAME/main.cpp into the console program NAME, with the shared records on its include
# path, written to NAME/ of the build folder (build/release/NAME/NAME), and installs it (see
# install_program). Each program links against the standard library only. The top
# CMakeLists.txt calls it for every program whose folder has no CMakeLists.txt of its own.
function(add_console_program name)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${name}/main.cpp)
  target_link_libraries(${name} PRIVATE common)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${name})
  install_program(${name})
endfunction()

# Where a program goes in an install and in a package: beside the read-me for Windows, so that
# a user runs it from the unpacked folder itself; into bin/ elsewhere.
if(WIN32)
  set(PROGRAM_INSTALL_DIR .)
else()
  set(PROGRAM_INSTALL_DIR bin)
endif()

# delivered_platform(PROGRAM OUT)
#
# Sets OUT to the platform whose form of PROGRAM is delivered to users: Linux for mirrorword (a
# 64-bit program with its object module), Windows for every other program (a 32-bit console
# program).
function(delivered_platform program out)
  if(program STREQUAL "mirrorword")
    set(${out} Linux PARENT_SCOPE)
  else()
    set(${out} Windows PARENT_SCOPE)
  endif()
endfunction()

# delivery_component(PROGRAM OUT)
#
# Sets OUT to the install component of PROGRAM as this build makes it: "delivered" when this
# build is the platform PROGRAM is delivered for, so the package holds it; "local" otherwise: it
# is built and tested here and a developer's `cmake --install` copies it, but no package holds it.
function(delivery_component program out)
  delivered_platform(${program} platform)
  if(CMAKE_SYSTEM_NAME STREQUAL platform)
    set(${out} delivered PARENT_SCOPE)
  else()
    set(${out} local PARENT_SCOPE)
  endif()
endfunction()

# install_program(NAME)
#
# Installs the program NAME into PROGRAM_INSTALL_DIR, in its delivery component. The programs
# delivered for Windows are listed in the global property WINDOWS_PROGRAMS on every platform,
# since the check of the unpacked packages (tests/delivered.cmake) runs on Linux.
function(install_program name)
  delivery_component(${name} component)
  install(TARGETS ${name} RUNTIME DESTINATION ${PROGRAM_INSTALL_DIR} COMPONENT ${component})
  delivered_platform(${name} platform)
  if(platform STREQUAL "Windows")
    set_property(GLOBAL APPEND PROPERTY WINDOWS_PROGRAMS ${name})
  endif()
endfunction()
