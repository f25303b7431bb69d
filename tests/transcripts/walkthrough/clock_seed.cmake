# Checks a run of `program` (orchard or sapling, set by the case) given no seed: its first line
# names the seed taken from the clock, which must be the calendar time in seconds of this run
# (kept to 31 bits, give or take ten minutes for a slow machine), and running walkthrough again
# with --seed and that seed must print the very same text. `report`, `errors` and the program
# and emulator come from the transcript runner.
if(NOT OUTPUT MATCHES "^${program}, seed ([0-9]+) \\(replay: walkthrough ${program} --seed ([0-9]+)\\)\n")
  message(FATAL_ERROR "the first line should name the seed and how to replay it\n${report}")
endif()
set(seed "${CMAKE_MATCH_1}")
if(NOT CMAKE_MATCH_2 STREQUAL seed)
  message(FATAL_ERROR "the first line names two different seeds\n${report}")
endif()
string(TIMESTAMP now "%s" UTC)
math(EXPR clock "${now} % 2147483648")
math(EXPR apart "${clock} - ${seed}")
if(apart LESS -600 OR apart GREATER 600)
  message(FATAL_ERROR "the seed ${seed} is not the clock's time in seconds (${clock})\n${report}")
endif()

# The replay runs under wine for a Windows build, but without valgrind, whose findings the
# runner has judged already for the first run.
set(replay ${PROGRAM} ${program} --seed ${seed})
if(DEFINED EMULATOR AND NOT DEFINED EMULATOR_LOG)
  string(REPLACE "|" ";" replay_emulator "${EMULATOR}")
  set(replay ${replay_emulator} ${replay})
endif()
execute_process(COMMAND ${replay} OUTPUT_VARIABLE replayed RESULT_VARIABLE replay_status)
string(REPLACE "\r" "" replayed "${replayed}")
if(NOT replay_status EQUAL 0 OR NOT replayed STREQUAL OUTPUT)
  message(FATAL_ERROR "walkthrough ${program} --seed ${seed} does not replay the run "
                      "(status ${replay_status}):\n${replayed}\n${report}")
endif()
