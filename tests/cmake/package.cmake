# The Debian package that `make deb` leaves in dist/ (`make test` makes it
# first).
if(DEB_ARCHITECTURE)
  add_test(NAME package.deb
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/deb_check.sh
                   ${CMAKE_SOURCE_DIR}/dist/vornash_${PROJECT_VERSION}_${DEB_ARCHITECTURE}.deb
                   ${PROJECT_VERSION} ${CMAKE_SOURCE_DIR}/README.md)
endif()
