# Custom stages: an example played from the command line in a real window,
# and the examples still made exactly as committed by the asset generator.
add_window_test(NAME window.custom_stage
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/custom_stage_test.sh ${CMAKE_BINARY_DIR}
                        ${CMAKE_SOURCE_DIR}/examples/pumpkin_square.png)

set(EXAMPLES_REGEN_ROOT ${CMAKE_BINARY_DIR}/examples-regenerated)
add_test(NAME assets.examples_generate
         COMMAND bash -c "rm -rf \"$1\" && exec \"$0\" --examples \"$1/examples\"" $<TARGET_FILE:asset_gen>
                 ${EXAMPLES_REGEN_ROOT})
set_tests_properties(assets.examples_generate PROPERTIES FIXTURES_SETUP examples_regenerated LABELS assets)
add_test(NAME assets.examples_reproduce
         COMMAND $<TARGET_FILE:assets_compare> ${CMAKE_SOURCE_DIR} ${EXAMPLES_REGEN_ROOT})
set_tests_properties(assets.examples_reproduce PROPERTIES FIXTURES_REQUIRED examples_regenerated LABELS assets)

# The plan of an example, as the README shows it, still draws.
add_test(NAME assets.examples_plan
         COMMAND $<TARGET_FILE:contact_sheet> --plan ${CMAKE_SOURCE_DIR}/assets
                 ${CMAKE_SOURCE_DIR}/examples/long_street.png ${CMAKE_BINARY_DIR}/long_street_plan.png)
set_tests_properties(assets.examples_plan PROPERTIES LABELS assets)

# The stage list in the game's window: L on the title opens it, an entry plays.
add_window_test(NAME window.stage_list
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/stage_list_test.sh ${CMAKE_BINARY_DIR})

# A stage's best run watched in the window, paused and stopped.
add_window_test(NAME window.best_run
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/best_run_test.sh ${CMAKE_BINARY_DIR}
                        $<TARGET_FILE:window_shot>)
