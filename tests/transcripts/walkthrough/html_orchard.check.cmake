# orchard's page for seed 7: the page kept in html_orchard.html, its listings blanked (see
# html_page.cmake).
set(kept_page html_orchard.html)
include(${CMAKE_CURRENT_LIST_DIR}/html_page.cmake)
