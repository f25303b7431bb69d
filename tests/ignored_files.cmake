# Checks that the checkout tracks nothing that a build or a test run writes, and that .gitignore
# keeps such files out: no tracked file is one the ignore rules leave out, and each of WRITTEN
# (paths a build or a run of the tests may write, such as the bytecode Python caches beside
# the scripts it runs) is ignored.
#
#   cmake -DGIT=git -DROOT=dir -DWRITTEN=path[|path...] -P ignored_files.cmake
#
# Cost: two runs of git, plus one for each of WRITTEN.

cmake_minimum_required(VERSION 3.25)

foreach(variable GIT ROOT WRITTEN)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "ignored_files: ${variable} is not set")
  endif()
endforeach()

# git in ROOT, which it takes as safe whoever owns the checkout (a CI container's user may not).
set(git ${GIT} -c safe.directory=${ROOT} -C ${ROOT})

# run_git(OUTPUT ARGUMENT...): runs git in ROOT and puts what it writes into OUTPUT; stops on a
# failure.
function(run_git output)
  execute_process(COMMAND ${git} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ${ARGN} failed (${status}):\n${errors}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

set(faults "")
# Tracked files that the ignore rules match: committed by mistake, or ignored by a rule too wide.
run_git(tracked_ignored ls-files --cached --ignored --exclude-standard)
string(STRIP "${tracked_ignored}" tracked_ignored)
if(NOT tracked_ignored STREQUAL "")
  string(REPLACE "\n" "\n    " tracked_ignored "${tracked_ignored}")
  list(APPEND faults "tracked, though .gitignore leaves them out:\n    ${tracked_ignored}")
endif()
# Tracked files of the kinds a build or a test writes.
run_git(tracked ls-files)
string(REGEX MATCHALL "[^\n]*(__pycache__/|\\.pyc)[^\n]*" tracked_caches "${tracked}")
if(tracked_caches)
  list(JOIN tracked_caches "\n    " tracked_caches)
  list(APPEND faults "tracked, though a run of the tests writes them:\n    ${tracked_caches}")
endif()
# Each path written must be ignored (--no-index: whether tracked or not).
string(REPLACE "|" ";" written "${WRITTEN}")
foreach(path IN LISTS written)
  execute_process(COMMAND ${git} check-ignore --quiet --no-index ${path}
                  RESULT_VARIABLE status)
  if(status EQUAL 1)
    list(APPEND faults "${path} is written by a build or a run of the tests but not ignored")
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "git check-ignore ${path} failed (${status})")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "the checkout and .gitignore:\n  ${report}")
endif()
message(STATUS "nothing written by a build or a test is tracked, and .gitignore keeps it out")
