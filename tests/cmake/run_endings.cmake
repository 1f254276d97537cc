foreach(case game_window_killed game_window_destroyed runner_window_killed runner_window_destroyed
             runner_sigkill)
  add_window_test(NAME window.run_endings.${case}
                  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/run_endings_test.sh ${CMAKE_BINARY_DIR} ${case})
endforeach()
