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
# - wine 8.0 itself now and then dies of SIGSEGV as a GoogleTest program ends, after its tests
#   have run and passed: about once in a few hundred runs, more often on a loaded machine, and a
#   core dump shows the fault in wine's own Unix-side ntdll.so (pthread_getspecific called from
#   NtCurrentTeb in a thread being torn down), not in the program. A fault of the Windows
#   program never ends that way: wine reports it and the program exits with the exception's
#   code (5 for an access violation). So a GoogleTest run (one with a --gtest_ option; it reads
#   no input) that ends in wine's own SIGSEGV, status 139, is run again, at most twice more, with
#   its output held back so that only the run that counts is shown, and a note on standard
#   error for each retry.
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

# Runs a GoogleTest program under wine, again when wine itself died of SIGSEGV (see above).
run_gtest() {
  local out err status attempt
  out=$(mktemp)
  err=$(mktemp)
  trap 'rm -f "$out" "$err"' EXIT
  for attempt in 1 2 3; do
    set +e
    wine "$@" >"$out" 2>"$err" </dev/null
    status=$?
    set -e
    if [ "$status" -ne 139 ] || [ "$attempt" -eq 3 ]; then
      break
    fi
    echo "wine-run.sh: wine itself died of SIGSEGV after run $attempt of $1; running it again" >&2
  done
  cat "$out"
  cat "$err" >&2
  exit "$status"
}

for arg in "$@"; do
  case $arg in
    --gtest_list_tests)
      set +e
      wine "$@" | tr -d '\r'
      exit "${PIPESTATUS[0]}"
      ;;
    --gtest_*) run_gtest "$@" ;;
  esac
done
exec wine "$@"
