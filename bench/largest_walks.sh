#!/usr/bin/env bash
# The cost of the largest command line each walk takes, in each mode: wall time, peak memory
# and bytes written, one row each, from a built walkthrough (the release build's by default).
# With --instructions, also the instructions counted by valgrind's callgrind (slow: minutes).
# A benchmark, run by hand: nothing here passes or fails.
#
#   bash bench/largest_walks.sh [--instructions] [WALKTHROUGH]
set -euo pipefail
cd "$(dirname "$0")/.."

instructions=no
if [ "${1:-}" = "--instructions" ]; then
  instructions=yes
  shift
fi
walkthrough=${1:-build/release/walkthrough/walkthrough}
if [ ! -x "$walkthrough" ]; then
  echo "largest_walks: no walkthrough at $walkthrough (cmake --workflow --preset release)" >&2
  exit 1
fi

# shellcheck source=bench/largest_inputs.sh
source bench/largest_inputs.sh

out=$(mktemp)
trap 'rm -f "$out" "$out.time" callgrind.out.largest.*' EXIT
printf '%-10s %-18s %8s %8s %11s %6s' walk mode seconds MB bytes status
[ "$instructions" = yes ] && printf ' %14s' instructions
printf '\n'
for walk in "${walks[@]}"; do
  # shellcheck disable=SC2206
  args=(${largest[$walk]})
  for mode in "${modes[@]}"; do
    # A refusal (the page of the longest heapdrill script passes the page's limit) is a row
    # too: its status says so.
    /usr/bin/time -o "$out.time" -f '%e %M %x' "$walkthrough" $mode "${args[@]}" </dev/null \
      >"$out" 2>/dev/null || true
    # time writes a line of its own before its figures when the status is not 0.
    read -r seconds kb status < <(tail -n 1 "$out.time")
    printf '%-10s %-18s %8s %8d %11d %6s' "$walk" "${mode:-plain}" "$seconds" $((kb / 1024)) \
      "$(stat -c %s "$out")" "$status"
    if [ "$instructions" = yes ]; then
      valgrind --tool=callgrind --callgrind-out-file=callgrind.out.largest.%p \
        "$walkthrough" $mode "${args[@]}" </dev/null >/dev/null 2>"$out.cg" || true
      printf ' %14s' "$(grep -o 'Collected : [0-9]*' "$out.cg" | grep -o '[0-9]*$')"
      rm -f "$out.cg" callgrind.out.largest.*
    fi
    printf '\n'
  done
done
