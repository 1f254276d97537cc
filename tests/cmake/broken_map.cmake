# The main stage's map damaged or missing in a copy of the data: reported on
# standard output and on the screen, or the data refused.
foreach(case whole cut folder pipe missing)
  add_window_test(NAME window.broken_map.${case}
                  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/broken_map_test.sh ${CMAKE_BINARY_DIR} ${case}
                          $<TARGET_FILE:view_shot_check>)
endforeach()
