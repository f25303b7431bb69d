# orchard's page for the keys 50 30 70 20 40 60 80: the page kept in html_orchard.html, its
# listings blanked (see html_page.cmake).
set(kept_page html_orchard.html)
include(${CMAKE_CURRENT_LIST_DIR}/html_page.cmake)
