# Checks of orchard's standard output that hold whatever keys the clock gave: the listings are
# judged by their properties and the rest of the text word for word. Included by the cases
# here; `report` and `errors` come from the transcript runner.

# Fails the case with `why` and the runner's report.
function(orchard_fail why)
  message(FATAL_ERROR "${why}\n${report}")
endfunction()

# Reads `count` key lines from the front of `text`: each a decimal number below 200, none
# smaller than the one before. Sets `keys_var` to the list of keys and `rest_var` to the text
# after them.
function(orchard_take_keys text count keys_var rest_var)
  set(keys "")
  set(previous 0)
  foreach(line RANGE 1 ${count})
    if(NOT text MATCHES "^(0|[1-9][0-9]*)\n")
      orchard_fail("key line ${line} of ${count} is missing")
    endif()
    set(key ${CMAKE_MATCH_1})
    if(key GREATER_EQUAL 200)
      orchard_fail("key ${key} is not below 200")
    endif()
    if(key LESS previous)
      orchard_fail("key ${key} follows the larger key ${previous}")
    endif()
    list(APPEND keys ${key})
    set(previous ${key})
    string(LENGTH "${CMAKE_MATCH_0}" length)
    string(SUBSTRING "${text}" ${length} -1 text)
  endforeach()
  set(${keys_var} "${keys}" PARENT_SCOPE)
  set(${rest_var} "${text}" PARENT_SCOPE)
endfunction()

# Checks that `text` starts with `expected`; sets `rest_var` to what follows it.
function(orchard_expect text expected rest_var)
  string(LENGTH "${expected}" length)
  string(SUBSTRING "${text}" 0 ${length} head)
  if(NOT head STREQUAL expected)
    orchard_fail("expected next:\n${expected}\nfound:\n${text}")
  endif()
  string(SUBSTRING "${text}" ${length} -1 rest)
  set(${rest_var} "${rest}" PARENT_SCOPE)
endfunction()

# Checks that nothing is left of `text`.
function(orchard_expect_end text)
  if(NOT text STREQUAL "")
    orchard_fail("unexpected text at the end:\n${text}")
  endif()
endfunction()

# Checks that standard error is a line break, then the one line "orchard: " `message` (its line
# ends LF or CRLF).
function(orchard_check_refusal_line message)
  string(REPLACE "\r\n" "\n" said "${errors}")
  if(NOT said STREQUAL "\norchard: ${message}\n")
    orchard_fail("standard error should be a line break, then the one line: orchard: ${message}")
  endif()
endfunction()

# Checks the opening of `text`: twenty ordered keys, the minimum and maximum lines naming the
# first and the last of them, and the successor prompt. Sets `keys_var` and `rest_var`.
function(orchard_check_opening text keys_var rest_var)
  orchard_take_keys("${text}" 20 keys rest)
  list(GET keys 0 minimum)
  list(GET keys 19 maximum)
  orchard_expect("${rest}"
                 "\nThe minimum value in the tree is ${minimum}\nThe maximum value in the tree is ${maximum}\n\nEnter a number for finding its successor : "
                 rest)
  set(${keys_var} "${keys}" PARENT_SCOPE)
  set(${rest_var} "${rest}" PARENT_SCOPE)
endfunction()

# Checks a whole run in which neither the number shown for the successor query nor the number
# shown for the deletion is a key: both are reported as not in the tree, and the second
# listing shows the same twenty keys as the first.
function(orchard_check_neither_is_a_key successor deleting)
  orchard_check_opening("${OUTPUT}" keys rest)
  orchard_expect("${rest}"
                 "\n\nThe number ${successor} is not in the tree.\n\nEnter a number for deleting from the tree : \nThe number ${deleting} is not in the tree.\n\n"
                 rest)
  orchard_take_keys("${rest}" 20 again rest)
  if(NOT again STREQUAL keys)
    orchard_fail("the second listing differs from the first")
  endif()
  orchard_expect_end("${rest}")
endfunction()

# Checks a run refused at the successor prompt: the opening and nothing more on standard
# output, and the one line `message` on standard error.
function(orchard_check_refused_at_successor message)
  orchard_check_opening("${OUTPUT}" keys rest)
  orchard_expect_end("${rest}")
  orchard_check_refusal_line("${message}")
endfunction()

# Checks a run refused at the deletion prompt after a successor query on `successor`, which is
# not a key: the text up to the deletion prompt and nothing more on standard output, and the
# one line `message` on standard error.
function(orchard_check_refused_at_deletion successor message)
  orchard_check_opening("${OUTPUT}" keys rest)
  orchard_expect("${rest}"
                 "\n\nThe number ${successor} is not in the tree.\n\nEnter a number for deleting from the tree : "
                 rest)
  orchard_expect_end("${rest}")
  orchard_check_refusal_line("${message}")
endfunction()
