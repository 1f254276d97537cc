# Screenshots of the cat under its drops, behind a walker and a tree and under
# the HUD, and of a cop, a thug and the townspeople at zoom 1 and at the far
# zoom, kept in test-artifacts/ of the build folder.
add_executable(readability_shots ${CMAKE_CURRENT_SOURCE_DIR}/window/readability_shots.cpp)
target_link_libraries(readability_shots PRIVATE vornash_core)
target_include_directories(readability_shots PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(readability_shots copy_assets)
add_window_test(NAME window.readability
                COMMAND $<TARGET_FILE:readability_shots> ${CMAKE_BINARY_DIR}/test-artifacts)
