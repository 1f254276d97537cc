# The committed assets: the generator still makes exactly them, and every
# file loads through raylib in a window.
add_executable(assets_compare ${CMAKE_SOURCE_DIR}/tests/assets/assets_compare.cpp)
target_link_libraries(assets_compare PRIVATE vornash_core)
add_executable(assets_load_check ${CMAKE_SOURCE_DIR}/tests/assets/assets_load_check.cpp)
target_link_libraries(assets_load_check PRIVATE vornash_core)

set(ASSETS_REGEN_DIR ${CMAKE_BINARY_DIR}/assets-regenerated)
add_test(NAME assets.generate
         COMMAND bash -c "rm -rf \"$1\" && exec \"$0\" \"$1\"" $<TARGET_FILE:asset_gen> ${ASSETS_REGEN_DIR})
set_tests_properties(assets.generate PROPERTIES FIXTURES_SETUP assets_regenerated LABELS assets)
add_test(NAME assets.reproduce
         COMMAND $<TARGET_FILE:assets_compare> ${CMAKE_SOURCE_DIR}/assets ${ASSETS_REGEN_DIR})
set_tests_properties(assets.reproduce PROPERTIES FIXTURES_REQUIRED assets_regenerated LABELS assets)

add_window_test(NAME assets.load
                COMMAND $<TARGET_FILE:assets_load_check> ${CMAKE_SOURCE_DIR}/assets)

# The review sheets still draw (the PNGs are left in contact-sheet/).
add_test(NAME assets.contact_sheet
         COMMAND $<TARGET_FILE:contact_sheet> ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/contact-sheet)
set_tests_properties(assets.contact_sheet PROPERTIES LABELS assets)

# The game starts from a copy of the assets with files of every kind damaged
# and plays on, with an audio device open.
add_executable(damage_assets ${CMAKE_SOURCE_DIR}/tests/assets/damage_assets.cpp)
target_link_libraries(damage_assets PRIVATE vornash_core)
target_include_directories(damage_assets PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_window_test(NAME window.damaged_assets
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/damaged_assets_test.sh ${CMAKE_BINARY_DIR}
                        $<TARGET_FILE:damage_assets> ${CMAKE_SOURCE_DIR}/assets)
