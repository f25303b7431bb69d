# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE). SOURCE_DATE_EPOCH, unless set already,
# becomes the time of the commit built (CPACK_COMMIT_TIME, see cmake/Package.cmake): the date
# of every file in the archive, and the time that strip writes into a Windows program's headers
# (the linker writes none: --no-insert-timestamp, cmake/mingw-i686.cmake). So two builds of one
# commit pack the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_COMMIT_TIME})
endif()

# The archives go where cpack was asked to write them (-B, the packageDirectory of the package
# presets, or the folder cpack runs in): CPACK_OUTPUT_FILE_PREFIX. CPack makes its working folder
# _CPack_Packages in CPACK_PACKAGE_DIRECTORY, which becomes this build's own folder for it
# (CPACK_STRUCTURES_WORK_DIRECTORY), so the archives' folder holds the archives alone.
if(NOT DEFINED CPACK_OUTPUT_FILE_PREFIX)
  set(CPACK_OUTPUT_FILE_PREFIX ${CPACK_PACKAGE_DIRECTORY})
endif()
set(CPACK_PACKAGE_DIRECTORY ${CPACK_STRUCTURES_WORK_DIRECTORY})
# A working folder that an older build left beside the archives goes.
file(REMOVE_RECURSE ${CPACK_OUTPUT_FILE_PREFIX}/_CPack_Packages)
