# The window shows the drawn picture exactly, with and without bars beside it.
add_executable(shown_picture_check ${CMAKE_SOURCE_DIR}/tests/window/shown_picture_check.cpp
                                   ${CMAKE_SOURCE_DIR}/tests/window/x_screen.cpp)
target_link_libraries(shown_picture_check PRIVATE vornash_core X11::X11)
target_include_directories(shown_picture_check PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(shown_picture_check copy_assets)
add_window_test(NAME window.shown_picture SCREEN 1280x1024x24
                COMMAND $<TARGET_FILE:shown_picture_check> ${CMAKE_BINARY_DIR}/test-artifacts/shown-picture)
