# add_console_program(NAME)
#
# Builds NAME/main.cpp into the console program NAME, with the shared records on its include
# path, and installs it into bin/. Each program links against the standard library only.
function(add_console_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE common)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()
