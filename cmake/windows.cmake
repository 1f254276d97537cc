# The Windows build: cross-compiled with tools/windows/mingw-w64.cmake against
# the raylib that tools/setup.sh builds for Windows into .deps/raylib-windows.
# Everything links statically, so the exe imports only Windows' own DLLs.

find_package(raylib 5.5 CONFIG REQUIRED
             PATHS "${CMAKE_SOURCE_DIR}/.deps/raylib-windows" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
# raylib's exported target names none of the system libraries it calls.
add_library(raylib_windows INTERFACE)
target_link_libraries(raylib_windows INTERFACE raylib opengl32 gdi32 winmm)
set(RAYLIB_TARGET raylib_windows)

# mingw's <cmath> declares M_PI only on request under strict C++20.
add_compile_definitions(_USE_MATH_DEFINES)
add_link_options(-static)

set(VORNASH_WINDOWS_ICON "${CMAKE_SOURCE_DIR}/assets/icons/vornash.ico")

# Makes TARGET the game as a Windows player gets it: a GUI program (no console
# window beside it) with the game's icon and version information.

function(make_windows_game target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  set(resources "${CMAKE_BINARY_DIR}/vornash.rc")
  set(VORNASH_WINDOWS_MANIFEST "${CMAKE_BINARY_DIR}/vornash.manifest")
  configure_file("${CMAKE_SOURCE_DIR}/tools/windows/vornash.manifest.in" "${VORNASH_WINDOWS_MANIFEST}" @ONLY)
  configure_file("${CMAKE_SOURCE_DIR}/tools/windows/vornash.rc.in" "${resources}" @ONLY)
  # windres does not report the icon and the manifest as dependencies of the
  # resource file.
  set_source_files_properties("${resources}" PROPERTIES OBJECT_DEPENDS
                              "${VORNASH_WINDOWS_ICON};${VORNASH_WINDOWS_MANIFEST}")
  target_sources(${target} PRIVATE "${resources}")

  # `windows_dist`: the folder and the zip a Windows player gets, in dist/.
  add_custom_target(windows_dist
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DSTRIP=${CMAKE_STRIP}
            -DSOURCE=${CMAKE_SOURCE_DIR} -DDIST=${CMAKE_SOURCE_DIR}/dist
            -P ${CMAKE_SOURCE_DIR}/tools/windows/package.cmake
    VERBATIM)
  add_dependencies(windows_dist ${target})
endfunction()

