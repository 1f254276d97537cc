add_window_test(NAME window.mouse
                COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/window/mouse_test.py ${CMAKE_BINARY_DIR}
                        $<TARGET_FILE:screen_check>)
