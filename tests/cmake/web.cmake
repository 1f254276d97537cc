# The server of `make run-web`, which sends the page's compressed copies
# (the page itself is played by `make test-web`).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME web.serve COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/serve_test.py)
