add_test(NAME runner.refusals COMMAND bash ${CMAKE_SOURCE_DIR}/tests/cli/runner_refusals_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(runner.refusals PROPERTIES LABELS runner)
