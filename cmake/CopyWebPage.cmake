# Run by cpack after it made the release archive (CPACK_POST_BUILD_SCRIPTS, set in
# cmake/Package.cmake): copies the playground page, CPACK_STRUCTURES_WEB_PAGE, into the folder the
# archive went to, as walkthrough.html, so that build/packages/ holds it beside the archives.
list(GET CPACK_PACKAGE_FILES 0 archive)
get_filename_component(folder ${archive} DIRECTORY)
file(COPY_FILE ${CPACK_STRUCTURES_WEB_PAGE} ${folder}/walkthrough.html ONLY_IF_DIFFERENT)
