# The Debian package, made by CPack from the install rules of
# cmake/install.cmake in a build configured with the games layout and the
# /usr prefix (`make deb`). The `deb` target writes
# dist/vornash_<version>_<architecture>.deb; the dependencies are the shared
# libraries the game links, looked up by dpkg-shlibdeps.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE DEB_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_dpkg ERROR_QUIET)
if(no_dpkg)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornash)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VORNASH_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME "vornash_${PROJECT_VERSION}_${DEB_ARCHITECTURE}.deb")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${DEB_ARCHITECTURE}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: OpenGL (through
# SDL) and the sound library (opened by the game to quieten it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libasound2")
# The first line is the summary; the rest the long description (CPack
# indents each line, and "." stands for an empty one).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "arcade game: steer a town's crowd to a hungry pumpkin
You are a cat in a small town of road blocks. You cannot push people
around, but you can make them go where you want: drop attractors,
repulsers and bombs, and meow. Every walker who stumbles into the
pumpkin's mouth is fed to it; fill its meter to win the stage.
.
A tutorial explains everything as you walk up to it. Stages are small
pictures that any paint program can draw: paint your own and play it.")
include(CPack)

set(DEB_FILE "${CMAKE_BINARY_DIR}/${CPACK_DEBIAN_FILE_NAME}")
add_custom_target(deb
  COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB --config "${CMAKE_BINARY_DIR}/CPackConfig.cmake"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_SOURCE_DIR}/dist"
  COMMAND "${CMAKE_COMMAND}" -E copy "${DEB_FILE}" "${CMAKE_SOURCE_DIR}/dist/"
  WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
  COMMENT "Packing dist/${CPACK_DEBIAN_FILE_NAME}"
  VERBATIM)
add_dependencies(deb vornash copy_assets packaging_files)

# The source archive of this version: every committed file of HEAD below
# one folder vornash-<version>/, as dist/vornash-<version>.tar.gz.
set(SOURCE_ARCHIVE "vornash-${PROJECT_VERSION}")
add_custom_target(dist
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_SOURCE_DIR}/dist"
  COMMAND git archive --format=tar.gz "--prefix=${SOURCE_ARCHIVE}/"
          "--output=${CMAKE_SOURCE_DIR}/dist/${SOURCE_ARCHIVE}.tar.gz" HEAD
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  COMMENT "Packing dist/${SOURCE_ARCHIVE}.tar.gz from the commit checked out"
  VERBATIM)
