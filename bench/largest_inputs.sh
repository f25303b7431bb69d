# The largest command line each walk takes, and the modes each is run in, for the benchmarks
# that run them (bench/largest_walks.sh, bench/instructions.sh), which source this file.
# shellcheck shell=bash disable=SC2034

# The largest input of each walk: the most commands, keys, values or letters it takes, in the
# order that costs the most (keys in order make a tree as deep as it is long; values in
# descending order make every insertion sift to the root).
heap="$(seq 999 -1 1) $(for _ in $(seq 500); do printf -- '- -2147483648 '; done) -"
declare -A largest=(
  [heapdrill]="heapdrill $heap"
  [pilecap]="pilecap $(for _ in $(seq 1000); do printf '1 pop '; done)"
  [orchard]="orchard --keys $(seq 1 99 | tr '\n' ' ')"
  [sapling]="sapling --keys $(seq 1 99 | tr '\n' ' ')"
  [pileclone]="pileclone $(seq 1 99 | tr '\n' ' ')"
  [chainwalk]="chainwalk $(seq 1 99 | tr '\n' ' ')"
  [ringsort]="ringsort $(seq 50 -1 1 | tr '\n' ' ')"
  [mirrorword]="mirrorword $(printf 'ab%.0s' $(seq 12))a$(printf 'ba%.0s' $(seq 12))"
  [addrshow]="addrshow -2147483648"
)
modes=("" --every-step --step --quiz "--quiz --answers" --html "--html --landmarks" --svg)
walks=(heapdrill pilecap orchard sapling pileclone chainwalk ringsort mirrorword addrshow)
