# Toolchain for 32-bit Windows console programs, cross-compiled with mingw-w64 (Debian's
# g++-mingw-w64-i686) and run under wine.
#
#   cmake -S . -B build/windows --toolchain cmake/mingw-i686.cmake    (or: --preset windows)
#
# The compilers are the "posix" thread-model variant: its C++ library has std::mutex and
# std::thread, which GoogleTest needs on Windows (the "win32" variant of GCC 12 lacks them).
# Everything is linked with -static, so a program needs no DLL beside the ones that come with
# Windows (KERNEL32.dll, msvcrt.dll).
#
# Programs built here are run through cmake/wine-run.sh, which starts wine with WINEDEBUG=-all
# in a wine prefix of this build's own (BUILD_DIR/wineprefix, made on first use). CTest,
# gtest_discover_tests and the transcript runner all take that command from
# CMAKE_CROSSCOMPILING_EMULATOR.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# Headers and libraries come from the cross sysroot only, never from the host; programs (the
# build tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes (libgcc, libstdc++, winpthread) go into each .exe. The linker writes no
# build time into the headers, so two builds of one commit make the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
                                  ${CMAKE_BINARY_DIR}/wineprefix)
