# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE). SOURCE_DATE_EPOCH, unless set already,
# becomes the time of the commit built (CPACK_COMMIT_TIME, see cmake/Package.cmake): the date
# of every file in the archive, and the time that strip writes into a Windows program's headers
# (the linker writes none: --no-insert-timestamp, cmake/mingw-i686.cmake). So two builds of one
# commit pack the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_COMMIT_TIME})
endif()
