#!/usr/bin/env bash
# The instructions the largest walks take in every mode, as valgrind's callgrind counts them,
# one row each: the walks of bench/largest_walks.sh (the largest command line of each program),
# and the walks that show what a step costs against what it changed: heapdrill's 999 values in
# descending order followed by their 999 removals, and orchard's keys 1 to 99 in order (a tree as
# deep as it is long) beside the same keys shuffled. Given a second walkthrough (an earlier
# build, kept aside), each row also holds its count and the ratio of the two. A benchmark, run by
# hand on a release build (cmake --workflow --preset release); it takes minutes. Nothing passes
# or fails.
#
#   bash bench/instructions.sh [WALKTHROUGH [EARLIER_WALKTHROUGH]]
set -euo pipefail
cd "$(dirname "$0")/.."

walkthrough=${1:-build/release/walkthrough/walkthrough}
earlier=${2:-}
for program in "$walkthrough" $earlier; do
  if [ ! -x "$program" ]; then
    echo "instructions: no walkthrough at $program (cmake --workflow --preset release)" >&2
    exit 1
  fi
done

# shellcheck source=bench/largest_inputs.sh
source bench/largest_inputs.sh

# The walks of a step against what it changed, beside the largest ones.
largest[heap-removed]="heapdrill $(seq 999 -1 1 | tr '\n' ' ')$(printf -- '- %.0s' $(seq 999))"
largest[orchard-shuffled]="orchard --keys $(seq 1 99 | shuf --random-source=<(yes) | tr '\n' ' ')"
walks=("${walks[@]}" heap-removed orchard-shuffled)

# Prints the instructions callgrind counts for walkthrough `$1` given the rest of the arguments,
# or "-" where callgrind counts none.
instructionsOf() {
  local program=$1 counted
  shift
  counted=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$@" \
    </dev/null 2>&1 >/dev/null | grep -o 'Collected : [0-9]*' | grep -o '[0-9]*$' || true)
  echo "${counted:--}"
}

printf '%-17s %-18s %15s' walk mode instructions
[ -n "$earlier" ] && printf ' %15s %7s' earlier ratio
printf '\n'
for walk in "${walks[@]}"; do
  # shellcheck disable=SC2206
  args=(${largest[$walk]})
  for mode in "${modes[@]}"; do
    # shellcheck disable=SC2086
    now=$(instructionsOf "$walkthrough" $mode "${args[@]}")
    printf '%-17s %-18s %15s' "$walk" "${mode:-plain}" "$now"
    if [ -n "$earlier" ]; then
      # shellcheck disable=SC2086
      before=$(instructionsOf "$earlier" $mode "${args[@]}")
      ratio=-
      if [ "$now" != - ] && [ "$before" != - ]; then
        ratio=$(awk -v a="$now" -v b="$before" 'BEGIN { printf "%.3f", a / b }')
      fi
      printf ' %15s %7s' "$before" "$ratio"
    fi
    printf '\n'
  done
done
