#!/usr/bin/env bash
# Runs a Windows program under wine, the way the tests of the Windows build need it:
#
#   bash wine-run.sh PREFIX PROGRAM.exe [ARG...]
#
# - Wine runs in the prefix PREFIX (a directory of the build's own) with WINEDEBUG=-all, so that
#   neither the user's ~/.wine nor wine's own diagnostics reach the program's output. The
#   program's standard input, output, error and exit status are passed through untouched.
# - The prefix is made on first use, once, under a lock (parallel tests wait for it), and updated
#   when the installed wine changes; wine's messages while doing so go to PREFIX.log instead of
#   a test's standard error. The prefix is 32-bit; wine opens no window (no crash dialog: a crash
#   shows as a nonzero status, a line on standard error and a backtrace on standard output),
#   offers no Mono or Gecko download and makes no desktop menu entries.
# - A GoogleTest program asked for --gtest_list_tests writes its list with Windows line breaks;
#   CMake's test discovery splits lines at LF only, so the CRs are dropped from that list.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: wine-run.sh PREFIX PROGRAM [ARG...]" >&2
  exit 2
fi
prefix=$1
shift
case $prefix in
  /*) ;;
  *) prefix=$PWD/$prefix ;; # wine takes an absolute WINEPREFIX only
esac

export WINEPREFIX=$prefix
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
unset DISPLAY WAYLAND_DISPLAY WINESERVER WINELOADER WINEDLLPATH

# Makes the prefix unless it is ready for the installed wine.
prepare_prefix() {
  local version stamp
  version=$(wine --version)
  stamp=$prefix/.wine-run-ready
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    return
  fi
  mkdir -p "$(dirname "$prefix")"
  {
    flock 9
    if ! { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; }; then
      {
        wineboot --init
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
      } >"$prefix.log" 2>&1 </dev/null
      printf '%s\n' "$version" >"$stamp"
    fi
  } 9>"$prefix.lock"
}

prepare_prefix

for arg in "$@"; do
  if [ "$arg" = --gtest_list_tests ]; then
    set +e
    wine "$@" | tr -d '\r'
    exit "${PIPESTATUS[0]}"
  fi
done
exec wine "$@"
