# Compares a page written by `walkthrough --html` (OUTPUT, its line ends made LF) with the page
# kept beside the case, `kept_page` (set by the case), in their normal form:
#   - the text of each listing (<pre class="code" ...>...</pre>) is blanked: it is the program
#     headers' text as the build embedded it, and an edit of a header must not fail the case.
#     Each listing written must not be empty, though.
#   - with `page_addresses` set (a walk whose cells show their addresses, which change from run
#     to run), every address is given a name by the order it first appears in: @A1@, @A2@, ...
#     Each must be in pointer form and there may be at most `page_cells` of them. The figures
#     give every address the room of the longest, so a 32-bit build's page differs from a
#     64-bit one's in its addresses only.
# Included by the html_* cases here; `report` and visible() come from the transcript runner.
#
# With REFRESH set, the page is written to `kept_page` in its normal form instead (this is how
# tests/refresh_kept_pages.cmake refreshes the kept pages).
#
# Cost: linear in the page's length, times the number of addresses.

# Stops unless `page` shows a listing and every listing has text.
function(check_listings page)
  if(NOT page MATCHES "<pre class=\"code\"")
    message(FATAL_ERROR "the page shows no code listing")
  endif()
  string(REGEX MATCHALL "<pre class=\"code\"[^>]*></pre>" empty "${page}")
  if(empty)
    message(FATAL_ERROR "a code listing is empty: ${empty}")
  endif()
endfunction()

# Sets `out` to `page` with the text of every listing removed.
function(blank_listings page out)
  string(REGEX REPLACE "(<pre class=\"code\"[^>]*>)[^<]*</pre>" "\\1</pre>" page "${page}")
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

# Sets `out` to `page` with each address named @AN@ by the order it first appears in.
function(name_addresses page out)
  set(named 0)
  while(page MATCHES "0x[0-9a-f]+")
    set(address "${CMAKE_MATCH_0}")
    string(LENGTH "${address}" length)
    if(NOT address MATCHES "^0x[1-9a-f][0-9a-f]*$" OR length GREATER 18)
      message(FATAL_ERROR "${address} is not an address in pointer form")
    endif()
    math(EXPR named "${named} + 1")
    if(named GREATER page_cells)
      message(FATAL_ERROR "more than ${page_cells} addresses: ${address} is none of the cells'")
    endif()
    # A whole address only: never the start of a longer one.
    string(REGEX REPLACE "${address}([^0-9a-f]|$)" "@A${named}@\\1" page "${page}")
  endwhile()
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

# Sets `out` to the first position at which `a` and `b` differ (binary search over prefixes).
function(first_difference a b out)
  string(LENGTH "${a}" length_a)
  string(LENGTH "${b}" length_b)
  set(low 0)
  set(high ${length_a})
  if(length_b LESS high)
    set(high ${length_b})
  endif()
  # Invariant: the first `low` characters agree; the first `high + 1` do not (or one ends).
  while(low LESS high)
    math(EXPR middle "(${low} + ${high} + 1) / 2")
    string(SUBSTRING "${a}" 0 ${middle} prefix_a)
    string(SUBSTRING "${b}" 0 ${middle} prefix_b)
    if(prefix_a STREQUAL prefix_b)
      set(low ${middle})
    else()
      math(EXPR high "${middle} - 1")
    endif()
  endwhile()
  set(${out} ${low} PARENT_SCOPE)
endfunction()

check_listings("${OUTPUT}")
blank_listings("${OUTPUT}" page)
if(page_addresses)
  name_addresses("${page}" page)
endif()
set(kept_file ${CMAKE_CURRENT_LIST_DIR}/${kept_page})
if(REFRESH)
  file(WRITE ${kept_file} "${page}")
  return()
endif()
file(READ ${kept_file} kept)
blank_listings("${kept}" kept)
if(NOT page STREQUAL kept)
  first_difference("${page}" "${kept}" at)
  math(EXPR from "${at} - 200")
  if(from LESS 0)
    set(from 0)
  endif()
  string(SUBSTRING "${page}" ${from} 400 written_there)
  string(SUBSTRING "${kept}" ${from} 400 kept_there)
  get_filename_component(case ${kept_page} NAME_WE)
  set(written_file ${CMAKE_CURRENT_BINARY_DIR}/transcript_output/${case}.html)
  file(WRITE ${written_file} "${page}")
  message(FATAL_ERROR "the page differs from ${kept_file} from character ${at}:\n"
                      "written: ...${written_there}...\nkept:    ...${kept_there}...\n"
                      "The page written (in its normal form) is ${written_file}. If the change "
                      "is meant, refresh the kept pages: cmake -DWALKTHROUGH=path/to/walkthrough "
                      "-P tests/refresh_kept_pages.cmake")
endif()
