# Text files written into generated C++ headers at build time, for walkthrough and for its web
# build's playground.

# embed(OUTPUT SCRIPT VARIABLE LIST FILES COMMENT): writes the generated header OUTPUT with
# cmake/SCRIPT, given -DVARIABLE=LIST (its entries joined by "|"), and rewrites it whenever one
# of FILES (paths from the project root) or the script changes.
function(embed output script variable list files comment)
  set(paths ${PROJECT_SOURCE_DIR}/cmake/${script} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake)
  foreach(file IN LISTS files)
    list(APPEND paths ${PROJECT_SOURCE_DIR}/${file})
  endforeach()
  list(JOIN list "|" joined)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-D${variable}=${joined}"
            -DOUTPUT=${output} -P ${PROJECT_SOURCE_DIR}/cmake/${script}
    DEPENDS ${paths}
    COMMENT "${comment}"
    VERBATIM)
endfunction()


# add_playground_files(): the interface library walkthrough_playground_files, which makes the
# generated header walkthrough/generated/playground_files.hpp (under the build folder, on the
# include path through walkthrough_embedded): the playground's script and style,
# walkthrough/playground/playground.js and playground.css, as the constants playgroundScript and
# playgroundStyle. Called by the folder that builds what includes the header (the web build's
# walkthrough/playground/, the native tests/); the header is made afresh when either file changes.
function(add_playground_files)
  set(header ${PROJECT_BINARY_DIR}/walkthrough/generated/playground_files.hpp)
  set(files playgroundScript:walkthrough/playground/playground.js:text
            playgroundStyle:walkthrough/playground/playground.css:joined)
  embed(${header} embed_files.cmake FILES "${files}"
        "walkthrough/playground/playground.js;walkthrough/playground/playground.css"
        "Embedding the playground's script and style")
  add_custom_target(walkthrough_playground_files_header DEPENDS ${header})
  add_library(walkthrough_playground_files INTERFACE)
  target_link_libraries(walkthrough_playground_files INTERFACE walkthrough_embedded)
  add_dependencies(walkthrough_playground_files walkthrough_playground_files_header)
endfunction()
