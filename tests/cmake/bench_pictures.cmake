# The benchmark's replays against the summaries and pictures kept of them.
add_window_test(NAME window.bench_pictures
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/bench_pictures_test.sh ${CMAKE_BINARY_DIR}
                        ${CMAKE_SOURCE_DIR}
                WORKING_DIRECTORY ${CMAKE_BINARY_DIR})

# The picture comparison itself, on kept pictures.
add_test(NAME runner.picture_diff
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/cli/picture_diff_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(runner.picture_diff PROPERTIES LABELS runner)
