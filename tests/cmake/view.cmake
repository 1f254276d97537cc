add_executable(view_shot_check ${CMAKE_SOURCE_DIR}/tests/window/view_shot_check.cpp)
target_link_libraries(view_shot_check PRIVATE vornash_core)

add_window_test(NAME window.view_screenshots
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/view_test.sh ${CMAKE_BINARY_DIR}
                        $<TARGET_FILE:view_shot_check>
                WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
