# What `make install` and the Debian package install, from one set of rules.
# VORNASH_INSTALL_LAYOUT picks where the game and its data go:
#   prefix  <prefix>/bin/vornash, its data in <prefix>/share/vornash
#   games   Debian's layout for games: <prefix>/games/vornash, its data in
#           <prefix>/share/games/vornash
# The game finds its data from either place (src/shell/data_folder.cpp), so
# any prefix works. The desktop entry, the icons, the AppStream metadata, the
# manual page and the licence go to the usual places below share/.
set(VORNASH_INSTALL_LAYOUT prefix CACHE STRING "Where the game and its data go: prefix or games")
set_property(CACHE VORNASH_INSTALL_LAYOUT PROPERTY STRINGS prefix games)
if(VORNASH_INSTALL_LAYOUT STREQUAL "games")
  set(GAME_BIN_DIR games)
  set(GAME_DATA_DIR share/games/vornash)
  # The package's prefix is fixed, and /usr/games is not on every PATH.
  set(DESKTOP_EXEC "${CMAKE_INSTALL_PREFIX}/games/vornash")
elseif(VORNASH_INSTALL_LAYOUT STREQUAL "prefix")
  set(GAME_BIN_DIR bin)
  set(GAME_DATA_DIR share/vornash)
  # `make install PREFIX=...` chooses the prefix after configuring.
  set(DESKTOP_EXEC vornash)
else()
  message(FATAL_ERROR "VORNASH_INSTALL_LAYOUT is prefix or games, not ${VORNASH_INSTALL_LAYOUT}")
endif()

# The name software centres know the game by.
set(VORNASH_APP_ID org.vornash.vornash)
set(VORNASH_MAINTAINER "The VORNASH developers <games@vornash.org>")
# The date of this version's release, and the same in a changelog's format.
set(VORNASH_RELEASE_DATE 2027-01-02)
execute_process(COMMAND date -u -R -d "${VORNASH_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE VORNASH_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(PACKAGING "${CMAKE_SOURCE_DIR}/packaging")
set(PACKAGING_OUT "${CMAKE_BINARY_DIR}/packaging")
configure_file("${PACKAGING}/vornash.desktop.in" "${PACKAGING_OUT}/vornash.desktop" @ONLY)
configure_file("${PACKAGING}/vornash.metainfo.xml.in" "${PACKAGING_OUT}/${VORNASH_APP_ID}.metainfo.xml" @ONLY)
configure_file("${PACKAGING}/changelog.in" "${PACKAGING_OUT}/changelog" @ONLY)

# The licence in the machine-readable form of a Debian copyright file.
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" licence)
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
file(CONFIGURE OUTPUT "${PACKAGING_OUT}/copyright" @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: vornash
Upstream-Contact: ${VORNASH_MAINTAINER}
Source: ${PROJECT_HOMEPAGE_URL}

Files: *
Copyright: 2027 The VORNASH developers
License: MIT
 ${licence}
")

# Manual pages and changelogs are installed compressed, without a time stamp
# in the file, so the same sources give the same package.
set(compressed)
foreach(page "${PACKAGING}/vornash.6" "${PACKAGING_OUT}/changelog")
  get_filename_component(name "${page}" NAME)
  add_custom_command(OUTPUT "${PACKAGING_OUT}/${name}.gz"
    COMMAND gzip -9 -n -c "${page}" > "${PACKAGING_OUT}/${name}.gz"
    DEPENDS "${page}" VERBATIM)
  list(APPEND compressed "${PACKAGING_OUT}/${name}.gz")
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed})

install(TARGETS vornash RUNTIME DESTINATION ${GAME_BIN_DIR})
# The GLSL ES shaders are the browser's.
install(DIRECTORY assets/gfx assets/shaders assets/sfx assets/pack DESTINATION ${GAME_DATA_DIR}
        PATTERN ".gitkeep" EXCLUDE PATTERN "*_es100.fs" EXCLUDE)
# The window's icon.
install(FILES assets/icons/vornash_64.png DESTINATION ${GAME_DATA_DIR}/icons)
# The example custom stages, for players to play and copy.
install(DIRECTORY examples DESTINATION ${GAME_DATA_DIR})
install(FILES "${PACKAGING_OUT}/vornash.desktop" DESTINATION share/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES assets/icons/vornash_${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME vornash.png)
endforeach()
install(FILES "${PACKAGING_OUT}/${VORNASH_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PACKAGING_OUT}/vornash.6.gz" DESTINATION share/man/man6)
install(FILES "${PACKAGING_OUT}/copyright" "${PACKAGING_OUT}/changelog.gz" DESTINATION share/doc/vornash)
