add_window_test(NAME window.pause_and_focus
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/pause_test.sh ${CMAKE_BINARY_DIR})
