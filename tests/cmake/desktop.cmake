# The game as a desktop program: its window on a laptop screen with a window
# manager, full screen, the close button, starting from any folder, the
# installed game, the command line and a closed output pipe.
add_executable(screen_check ${CMAKE_SOURCE_DIR}/tests/window/screen_check.cpp
                            ${CMAKE_SOURCE_DIR}/tests/window/x_screen.cpp)
find_package(X11 REQUIRED)
target_link_libraries(screen_check PRIVATE vornash_core X11::X11)
target_include_directories(screen_check PRIVATE ${CMAKE_SOURCE_DIR}/tests)

foreach(case window_fits_and_letterboxes window_manager_arrives_late fullscreen_option close_button_in_a_blocking_loop installed_game
             replay_runner_ends)
  add_window_test(NAME window.desktop.${case}
                  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/desktop_test.sh ${CMAKE_SOURCE_DIR}
                          ${CMAKE_BINARY_DIR} $<TARGET_FILE:screen_check> ${case}
                  SCREEN 1366x768x24)
endforeach()
add_window_test(NAME window.desktop.closed_output_pipe
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/desktop_test.sh ${CMAKE_SOURCE_DIR}
                        ${CMAKE_BINARY_DIR} $<TARGET_FILE:screen_check> closed_output_pipe)

# No display at all: help, version and mistakes never open a window.
add_test(NAME desktop.command_line
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/desktop_test.sh ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR} $<TARGET_FILE:screen_check> command_line)
