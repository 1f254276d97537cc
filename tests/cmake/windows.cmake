# The Windows build. `make windows` leaves the zip and its folder in dist/ and
# the Windows replay runner in build-windows/ (`make test` runs it first).
set(VORNASH_WINDOWS_BUILD "${CMAKE_SOURCE_DIR}/build-windows" CACHE PATH "Build folder of the Windows cross build")
set(WINDOWS_DIST "${CMAKE_SOURCE_DIR}/dist")

add_test(NAME windows.exe_headers
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/exe_check.sh ${WINDOWS_DIST}/windows/VORNASH/vornash.exe
                 ${PROJECT_VERSION})

find_package(X11 REQUIRED)
add_executable(window_shot ${CMAKE_SOURCE_DIR}/tests/window/window_shot.cpp
                           ${CMAKE_SOURCE_DIR}/tests/window/x_screen.cpp)
target_link_libraries(window_shot PRIVATE ${RAYLIB_TARGET} X11::X11)
target_include_directories(window_shot PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# The window settles a little smaller than asked on a screen just 1024 pixels tall.
add_window_test(NAME window.windows_zip_under_wine
                SCREEN 1280x1280x24
                COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/wine_test.sh
                        ${WINDOWS_DIST}/vornash-windows.zip ${VORNASH_WINDOWS_BUILD}
                        ${CMAKE_BINARY_DIR} $<TARGET_FILE:window_shot> $<TARGET_FILE:view_shot_check>
                        ${CMAKE_SOURCE_DIR}/tests/replays/start_game_walk_meow.replay)

# What the zip holds, and a "How to play.txt" that needs nothing else.
add_test(NAME windows.zip_contents
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/zip_check.sh ${WINDOWS_DIST}/vornash-windows.zip
                 ${CMAKE_SOURCE_DIR} $<TARGET_FILE:vornash>)
