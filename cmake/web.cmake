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

# The replay library (bot, replay files) is for the tools and tests only.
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

# The pictures travel recompressed: optipng finds a smaller encoding of the
# same pixels in the same colour type and depth, which nearly halves the
# download. The map pictures keep their bytes, which stages are known by.
set(PACKED_GFX "${CMAKE_BINARY_DIR}/gfx")
set(PACKED_GFX_STAMP "${CMAKE_BINARY_DIR}/gfx.stamp")
file(GLOB GFX_FILES CONFIGURE_DEPENDS "${ASSETS}/gfx/*")
find_program(OPTIPNG optipng)
set(recompress)
if(OPTIPNG)
  set(recompress COMMAND sh -c "cd \"$1\" && ls *.png | grep -v '^map_' | xargs \"$0\" -quiet -o2 -nb -nc -np -strip all"
                 "${OPTIPNG}" "${PACKED_GFX}")
endif()
add_custom_command(OUTPUT "${PACKED_GFX_STAMP}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${PACKED_GFX}"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${ASSETS}/gfx" "${PACKED_GFX}"
  ${recompress}
  COMMAND "${CMAKE_COMMAND}" -E touch "${PACKED_GFX_STAMP}"
  DEPENDS ${GFX_FILES}
  COMMENT "Recompressing the pictures for the page"
  VERBATIM)
add_custom_target(packed_pictures DEPENDS "${PACKED_GFX_STAMP}")
add_dependencies(vornash packed_pictures)

# The packed files keep the paths the game opens; the shaders are the
# GLSL ES 1.00 versions under the desktop names.
set(PRELOADS
    "${PACKED_GFX}@/gfx"
    "${ASSETS}/sfx@/sfx"
    "${ASSETS}/pack@/pack"
    "${CMAKE_SOURCE_DIR}/examples@/examples"
    "${ASSETS}/shaders/wave_es100.fs@/shaders/wave.fs"
    "${ASSETS}/shaders/scroll_xy_es100.fs@/shaders/scroll_xy.fs")
file(GLOB_RECURSE PACKED_FILES CONFIGURE_DEPENDS "${ASSETS}/sfx/*" "${ASSETS}/pack/*" "${CMAKE_SOURCE_DIR}/examples/*"
     "${ASSETS}/shaders/*_es100.fs")
set_target_properties(vornash PROPERTIES LINK_DEPENDS "${WEB_PAGE};${PACKED_FILES};${PACKED_GFX_STAMP}")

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

# Compressed copies beside each file, for a static host (and `make run-web`)
# to serve to browsers that accept them: gzip always, brotli when the
# set-up's compressor is there. -n keeps the time stamp out of the .gz.
find_program(BROTLI brotli)
set(compress_commands)
foreach(file index.html index.js index.wasm index.data)
  list(APPEND compress_commands COMMAND gzip -9 -n -k -f "${WEB_DIST}/${file}")
  if(BROTLI)
    list(APPEND compress_commands COMMAND "${BROTLI}" -q 11 -k -f "${WEB_DIST}/${file}")
  endif()
endforeach()
add_custom_command(TARGET vornash POST_BUILD ${compress_commands} VERBATIM)

# The page installs and plays offline: its manifest and icons beside it, and
# a service worker written after each link with the build's cache name.
add_custom_command(TARGET vornash POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "${WEB_DIST}/icons"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${WEB_SHELL_DIR}/manifest.webmanifest" "${WEB_DIST}/"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${ASSETS}/icons/vornash_192.png" "${ASSETS}/icons/vornash_512.png"
            "${WEB_DIST}/icons/"
    COMMAND ${CMAKE_COMMAND} -DWEB_DIST=${WEB_DIST} -DTEMPLATE=${WEB_SHELL_DIR}/service-worker.js.in
            -P "${CMAKE_SOURCE_DIR}/cmake/service_worker.cmake"
    VERBATIM)
set_property(TARGET vornash APPEND PROPERTY LINK_DEPENDS
             "${WEB_SHELL_DIR}/manifest.webmanifest;${WEB_SHELL_DIR}/service-worker.js.in")
