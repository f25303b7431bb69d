# Run by cpack after it made an archive (CPACK_POST_BUILD_SCRIPTS, set in
# cmake/Package.cmake): copies the playground page, CPACK_STRUCTURES_WEB_PAGE, into the folder the
# archives go to (CPACK_OUTPUT_FILE_PREFIX, see cmake/CPackOptions.cmake), as walkthrough.html,
# so that build/packages/ holds it beside them. (CPACK_PACKAGE_FILES names the archive in
# CPack's working folder, where it is made before it is copied out.)
file(MAKE_DIRECTORY ${CPACK_OUTPUT_FILE_PREFIX})
file(COPY_FILE ${CPACK_STRUCTURES_WEB_PAGE} ${CPACK_OUTPUT_FILE_PREFIX}/walkthrough.html
     ONLY_IF_DIFFERENT)
