foreach(case tutorial_then_stage_one start_game exit replay_is_deterministic committed_replay
             main_stage_twenty_minutes pause_and_fast_forward)
  add_window_test(NAME window.playthrough.${case}
                  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/playthrough_test.sh ${CMAKE_BINARY_DIR} ${case})
endforeach()
