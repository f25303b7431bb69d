# heapdrill's page for a few values and a removal: the page kept in html_heapdrill.html, its
# listings blanked (see html_page.cmake).
set(kept_page html_heapdrill.html)
include(${CMAKE_CURRENT_LIST_DIR}/html_page.cmake)
