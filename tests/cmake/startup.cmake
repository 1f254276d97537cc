add_window_test(NAME window.startup_and_escape
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/startup_test.sh ${CMAKE_BINARY_DIR})
