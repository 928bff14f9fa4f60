# The menu bar, the notebook's pop-up menus and the shell's small windows, compiled into
# tessaline_shell_pages.
set(TESSALINE_SHELL_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/main_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebook_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_viewer_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/about_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_palette_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guidance_arrow_window.cpp)
