# The check of the delivered forms (the `delivered` preset, included by tests/CMakeLists.txt
# when DELIVERED_DIR is set). It builds nothing: it takes the two packages in DELIVERED_DIR, as
# the release and windows workflows leave them, unpacks each into a fresh folder and tests what
# a user is handed.
#
# - delivered.PLATFORM.unpack: unpacks the package into unpacked/PLATFORM/ (emptied first) and
#   checks that it holds exactly the delivered files, and that its read-me has the platform's
#   line ends. Every other test here needs it (fixture delivered_PLATFORM).
# - delivered.windows.playground_page: the Windows archive's walkthrough.html is the playground
#   page copied beside the archives.
# - delivered.windows.PROGRAM.*: each program delivered for Windows is a stripped PE32 console
#   program for Intel 80386 that needs no DLL but Windows' own, and passes every transcript case
#   of PROGRAM under wine, with CRLF line ends.
# - delivered.linux.mirrorword.*: bin/mirrorword is a static, stripped 64-bit x86-64 program that
#   passes every mirrorword case; lib/mirrorword.o is a 64-bit relocatable object module that,
#   linked alone by the system's plain g++ with no flag of this project, makes a program that
#   passes every mirrorword case too (delivered.linux.object_module.*).

if(CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "DELIVERED_DIR: the check of the packages runs in a native build for Linux")
endif()

set(windows_package ${DELIVERED_DIR}/${WINDOWS_PACKAGE_NAME}.zip)
set(linux_package ${DELIVERED_DIR}/${LINUX_PACKAGE_NAME}.tar.gz)
if(NOT EXISTS ${windows_package})
  message(FATAL_ERROR "no package ${windows_package} (cmake --workflow --preset windows makes it)")
endif()
if(NOT EXISTS ${linux_package})
  message(FATAL_ERROR "no package ${linux_package} (cmake --workflow --preset release makes it)")
endif()

# The system's own tools: Debian's objdump reads PE (pei-i386) as well as ELF files, and g++ is
# the compiler a user of the object module has.
find_program(SYSTEM_OBJDUMP objdump REQUIRED)
find_program(SYSTEM_CXX g++ REQUIRED)

# add_unpack_test(PLATFORM PACKAGE TOP LINE_END FILE...): the test delivered.PLATFORM.unpack,
# which unpacks PACKAGE into unpacked/PLATFORM/ and expects it to hold exactly TOP/README.txt
# (with LINE_END line ends) and TOP/FILE for each FILE. The read-me is checked as well: every
# line within 80 columns, each FILE named and none of the words of `readme_foreign`, and every
# `cd` of it, and of docs/delivered.md (which says how to unpack and run it) where it names the
# archive, leading into TOP from where the unpacking puts it (`cd_from`, see
# unpack_package.cmake).
function(add_unpack_test platform package top line_end)
  set(files ${top}/README.txt)
  foreach(file IN LISTS ARGN)
    list(APPEND files ${top}/${file})
  endforeach()
  list(JOIN files "|" files)
  list(JOIN ARGN "|" names)
  set(cd_documents ${PROJECT_SOURCE_DIR}/docs/delivered.md)
  list(JOIN cd_documents "|" cd_documents)
  add_test(NAME delivered.${platform}.unpack
           COMMAND ${CMAKE_COMMAND} -DARCHIVE=${package}
                   -DDESTINATION=${CMAKE_CURRENT_BINARY_DIR}/unpacked/${platform} "-DFILES=${files}"
                   -DREADME=${top}/README.txt -DREADME_LINE_END=${line_end} -DREADME_WIDTH=80
                   "-DREADME_NAMES=${names}" "-DREADME_FOREIGN=${readme_foreign}"
                   "-DCD_FROM=${cd_from}" "-DCD_DOCUMENTS=${cd_documents}"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/unpack_package.cmake)
  set_tests_properties(delivered.${platform}.unpack PROPERTIES FIXTURES_SETUP delivered_${platform})
endfunction()

# add_file_test(NAME FILE KIND [STRIPPED]): the test NAME.file, which checks with file(1) that
# FILE is of KIND (a |-separated list of facts) and, if STRIPPED, that it has no debug section.
function(add_file_test name file kind)
  set(args -DFILE=${file} "-DKIND=${kind}")
  if("STRIPPED" IN_LIST ARGN)
    list(APPEND args -DOBJDUMP=${SYSTEM_OBJDUMP})
  endif()
  add_test(NAME ${name}.file
           COMMAND ${CMAKE_COMMAND} ${args} -P ${CMAKE_CURRENT_SOURCE_DIR}/delivered_file.cmake)
endfunction()

# The folder of the packages holds the two archives and the playground page the release
# workflow copies beside them, and nothing else (no working folder of CPack's beside them).
add_test(NAME delivered.packages_folder
         COMMAND ${CMAKE_COMMAND} -DFOLDER=${DELIVERED_DIR}
                 "-DFILES=${WINDOWS_PACKAGE_NAME}.zip|${LINUX_PACKAGE_NAME}.tar.gz|walkthrough.html"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/folder_holds.cmake)

# The Windows package: the programs beside the read-me, each run under wine in a prefix of this
# build's own (made now, once: its first start takes longer than a test may).
get_property(windows_programs GLOBAL PROPERTY WINDOWS_PROGRAMS)
set(windows_dir ${CMAKE_CURRENT_BINARY_DIR}/unpacked/windows/${WINDOWS_PACKAGE_NAME})
set(wine bash ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix)
execute_process(COMMAND ${wine} --version OUTPUT_VARIABLE wine_output ERROR_VARIABLE wine_output
                RESULT_VARIABLE wine_status)
if(NOT wine_status EQUAL 0)
  message(FATAL_ERROR "wine does not start (${wine}):\n${wine_output}")
endif()

list(TRANSFORM windows_programs APPEND .exe OUTPUT_VARIABLE windows_files)
# Explorer's "Extract All..." of Downloads\NAME.zip unpacks it into Downloads\NAME\, in a cmd
# console or in PowerShell.
set(cd_from "%USERPROFILE%/Downloads/${WINDOWS_PACKAGE_NAME}")
string(APPEND cd_from "|$HOME/Downloads/${WINDOWS_PACKAGE_NAME}")
set(readme_foreign "${LINUX_PACKAGE_NAME}|tar xzf|bin/|Ctrl-D")
add_unpack_test(windows ${windows_package} ${WINDOWS_PACKAGE_NAME} CRLF ${windows_files}
                walkthrough.html)
# The playground page in the Windows archive is the one the release workflow put beside it.
add_test(NAME delivered.windows.playground_page
         COMMAND ${CMAKE_COMMAND} -E compare_files ${windows_dir}/walkthrough.html
                 ${DELIVERED_DIR}/walkthrough.html)
set_tests_properties(delivered.windows.playground_page PROPERTIES FIXTURES_REQUIRED
                     delivered_windows)

# add_windows_transcript_tests(PROGRAM FILE): every transcript case of PROGRAM run on FILE under
# wine, its line breaks CRLF (the registration takes the emulator and the line end from these
# two variables, as a Windows build sets them).
function(add_windows_transcript_tests program file)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${wine})
  set(TRANSCRIPT_LINE_END CRLF)
  add_transcript_tests(${program} AS delivered.windows.${program} FILE ${file}
                       FIXTURE delivered_windows)
endfunction()

foreach(program IN LISTS windows_programs)
  set(name delivered.windows.${program})
  set(exe ${windows_dir}/${program}.exe)
  add_file_test(${name} ${exe} "PE32 executable (console) Intel 80386" STRIPPED)
  add_test(NAME ${name}.windows_executable
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=${exe} -DOBJDUMP=${SYSTEM_OBJDUMP}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_executable.cmake)
  set_tests_properties(${name}.file ${name}.windows_executable
                       PROPERTIES FIXTURES_REQUIRED delivered_windows)
  add_windows_transcript_tests(${program} ${exe})
endforeach()

# The Linux package: mirrorword and its object module.
set(linux_dir ${CMAKE_CURRENT_BINARY_DIR}/unpacked/linux/${LINUX_PACKAGE_NAME})
# `tar xzf NAME.tar.gz` unpacks it into the folder the user is in.
set(cd_from .)
set(readme_foreign "${WINDOWS_PACKAGE_NAME}|.exe|Ctrl-Z")
add_unpack_test(linux ${linux_package} ${LINUX_PACKAGE_NAME} LF bin/mirrorword lib/mirrorword.o)

add_file_test(delivered.linux.mirrorword ${linux_dir}/bin/mirrorword
              "ELF 64-bit LSB executable, x86-64|statically linked|, stripped" STRIPPED)
add_file_test(delivered.linux.object_module ${linux_dir}/lib/mirrorword.o
              "ELF 64-bit LSB relocatable, x86-64|not stripped")
set_tests_properties(delivered.linux.mirrorword.file delivered.linux.object_module.file
                     PROPERTIES FIXTURES_REQUIRED delivered_linux)
add_transcript_tests(mirrorword AS delivered.linux.mirrorword FILE ${linux_dir}/bin/mirrorword
                     FIXTURE delivered_linux)

# The module linked as a user would: `g++ mirrorword.o -o mirrorword`, no flag of this build.
set(module_program ${CMAKE_CURRENT_BINARY_DIR}/delivered_mirrorword_from_object)
add_test(NAME delivered.linux.object_module.link
         COMMAND ${CMAKE_COMMAND} -DCXX=${SYSTEM_CXX} -DOBJECTS=${linux_dir}/lib/mirrorword.o
                 -DPROGRAM=${module_program} -P ${CMAKE_CURRENT_SOURCE_DIR}/mirrorword_object.cmake)
set_tests_properties(delivered.linux.object_module.link PROPERTIES
                     FIXTURES_REQUIRED delivered_linux FIXTURES_SETUP delivered_object_module)
add_transcript_tests(mirrorword AS delivered.linux.object_module FILE ${module_program}
                     FIXTURE delivered_object_module)
