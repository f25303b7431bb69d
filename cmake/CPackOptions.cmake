# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE). It strips the programs it packs with
# the toolchain's strip, which writes the current time into a Windows program's headers unless
# SOURCE_DATE_EPOCH says otherwise. Set to 0, the time the linker leaves there too
# (--no-insert-timestamp, cmake/mingw-i686.cmake), so two builds of one commit pack the same
# bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} 0)
endif()
