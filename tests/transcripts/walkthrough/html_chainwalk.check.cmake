# chainwalk's page: the page kept in html_chainwalk.html, its listings blanked, the addresses
# of its five cells named @A1@ to @A5@ by the order they first appear in (see html_page.cmake).
set(kept_page html_chainwalk.html)
set(page_addresses ON)
set(page_cells 5)
include(${CMAKE_CURRENT_LIST_DIR}/html_page.cmake)
