# The browser build: the game's sources with the browser shell, linked by
# emscripten into dist/web/: index.html with its .js, .wasm and .data, the
# files a static web host serves. raylib comes from raylib_DIR (the web build
# tools/setup.sh leaves in .deps/raylib-web).
find_package(raylib 5.5 CONFIG REQUIRED)
# raylib's package exports ccall alone, and emcc keeps only the last such
# option: the list below, which adds callMain, is the one that counts.
get_target_property(RAYLIB_LINK_OPTIONS raylib INTERFACE_LINK_OPTIONS)
list(FILTER RAYLIB_LINK_OPTIONS EXCLUDE REGEX "^-sEXPORTED_RUNTIME_METHODS=")
set_target_properties(raylib PROPERTIES INTERFACE_LINK_OPTIONS "${RAYLIB_LINK_OPTIONS}")

set(WEB_SHELL_DIR "${CMAKE_SOURCE_DIR}/src/shell/web")
set(WEB_PAGE "${WEB_SHELL_DIR}/page.html")
set(WEB_DIST "${CMAKE_SOURCE_DIR}/dist/web")
set(ASSETS "${CMAKE_SOURCE_DIR}/assets")

# The replay library (bot, replay format) is for the tools and tests only.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/src/replay/.*")
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/src/shell/windows/.*")
add_executable(vornash ${GAME_SOURCES})
target_include_directories(vornash PRIVATE src)
# Leaving a screen for the title unwinds the game's blocking loops with an
# exception, so exceptions are caught.
target_compile_options(vornash PRIVATE ${WARNINGS} -fexceptions)
target_link_libraries(vornash PRIVATE raylib)
set_target_properties(vornash PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY "${WEB_DIST}")

# The packed files keep the paths the game opens; the shaders are the
# GLSL ES 1.00 versions under the desktop names.
set(PRELOADS
    "${ASSETS}/gfx@/gfx"
    "${ASSETS}/sfx@/sfx"
    "${ASSETS}/pack@/pack"
    "${ASSETS}/shaders/wave_es100.fs@/shaders/wave.fs"
    "${ASSETS}/shaders/scroll_xy_es100.fs@/shaders/scroll_xy.fs")
file(GLOB_RECURSE PACKED_FILES CONFIGURE_DEPENDS "${ASSETS}/gfx/*" "${ASSETS}/sfx/*" "${ASSETS}/pack/*"
     "${ASSETS}/shaders/*_es100.fs")
set_target_properties(vornash PROPERTIES LINK_DEPENDS "${WEB_PAGE};${PACKED_FILES}")

target_link_options(vornash PRIVATE
    -fexceptions
    # The game's loops wait for the browser's next frame inside the loop.
    -sASYNCIFY
    -sALLOW_MEMORY_GROWTH=1
    # Settings and progress are kept in the browser's IndexedDB.
    -lidbfs.js
    -sMINIFY_HTML=0
    # The page starts the game after the first click or key press, so the
    # browser lets the sound play.
    -sINVOKE_RUN=0
    "-sEXPORTED_RUNTIME_METHODS=['callMain','ccall']"
    "--shell-file=${WEB_PAGE}")
foreach(preload IN LISTS PRELOADS)
  target_link_options(vornash PRIVATE "SHELL:--preload-file ${preload}")
endforeach()
