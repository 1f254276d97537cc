# The benchmark's replays against the summaries and pictures kept of them.
add_window_test(NAME window.bench_pictures
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/bench_pictures_test.sh ${CMAKE_BINARY_DIR}
                        ${CMAKE_SOURCE_DIR}
                WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
