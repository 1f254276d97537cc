# Screenshots of the title, a tutorial box, the HUD, a banner and the summary,
# kept in test-artifacts/ of the build folder.
add_executable(screens_shots ${CMAKE_CURRENT_SOURCE_DIR}/window/screens_shots.cpp)
target_link_libraries(screens_shots PRIVATE vornash_core)
target_include_directories(screens_shots PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(screens_shots copy_assets)
add_window_test(NAME window.screens
                COMMAND $<TARGET_FILE:screens_shots> ${CMAKE_BINARY_DIR}/test-artifacts)
