# Two commands do everything: `make run` and `make test`.
# `make install` (PREFIX, default /usr/local, and DESTDIR honoured) and
# `make uninstall` put the game on the system and take it off again.
# `make deb` packs the game for Debian, `make dist` the source of this version.
JOBS   := $(shell nproc)
BUILD  := build
ASAN   := build-asan
PREFIX ?= /usr/local
# Seconds after which a test without a limit of its own counts as hung.
TEST_TIMEOUT := 1200
# The order of the unit tests' shuffled run in `make test`: fresh each time,
# printed, and given again with `make test UNIT_SEED=<seed>` to play a
# failing order again.
UNIT_SEED := $(shell shuf -i 1-99999 -n 1)

.PHONY: setup setup-tests build run test unit bench clean install uninstall deb dist

setup:
	@tools/setup.sh

setup-tests:
	@tools/setup.sh tests

$(BUILD)/CMakeCache.txt: | setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

$(ASAN)/CMakeCache.txt: | setup
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVORNASH_SANITIZE=ON -DVORNASH_UNIT_TESTS_ONLY=ON > /dev/null

build: setup $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	cd $(BUILD) && ./vornash

# Every test of the normal build (one plays the Windows zip under wine) and
# the browser test, then the unit tests and soaks again under the sanitizers.
test: setup-tests build windows deb $(ASAN)/CMakeCache.txt test-web
	@cmake --build $(ASAN) -j$(JOBS) --target unit_tests
	@echo "Unit tests shuffled with seed $(UNIT_SEED) (make test UNIT_SEED=$(UNIT_SEED) shuffles them the same way)"
	cd $(BUILD) && GTEST_RANDOM_SEED=$(UNIT_SEED) ctest --output-on-failure -j$(JOBS) --timeout $(TEST_TIMEOUT)
	cd $(ASAN) && GTEST_RANDOM_SEED=$(UNIT_SEED) ctest --output-on-failure -j$(JOBS) --timeout $(TEST_TIMEOUT) -L "unit|soak|shuffled"

# The unit tests without the long soaks: a couple of seconds, for while editing.
unit: setup $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j$(JOBS) --target unit_tests
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) -L unit

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes every file the last install from this build folder wrote (cmake
# lists them in install_manifest.txt), then the game's emptied data folders.
uninstall:
	@manifest="$(BUILD)/install_manifest.txt"; \
	test -f "$$manifest" || { echo "uninstall: no $$manifest: nothing was installed from $(BUILD)"; exit 1; }; \
	while IFS= read -r file || [ -n "$$file" ]; do rm -f "$$file"; done < "$$manifest"; \
	sed -n 's|^\(.*/vornash\)/.*|\1|p' "$$manifest" | sort -u | \
	    while IFS= read -r dir; do find "$$dir" -depth -type d -empty -delete 2>/dev/null || true; done; \
	rm -f "$$manifest"; \
	echo "uninstall: done"

# The simulation's figures, the frame figures in a window under Xvfb with
# Mesa's software OpenGL (on 2 pinned cores), then the real game's frames at
# players' output sizes on 2 and 4 cores and its start-up, beside a bare
# raylib program.
bench: build
	cd $(BUILD) && ./vornash-bench
	cd $(BUILD) && LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 taskset -c $$(nproc | awk '{ print ($$1 > 2 ? $$1 - 2 : 0) "," ($$1 > 1 ? $$1 - 1 : 0) }') \
		$(CURDIR)/tools/own_display.sh 1024x1024x24 ./vornash-bench --frames 2>/dev/null | grep -v '^Gamepad\|^Axis\|^No sound'
	tools/bench/player_frames.sh $(BUILD)


clean:
	rm -rf $(BUILD) $(ASAN) $(DEB) $(WEB) $(WINDOWS) dist

# The Debian package, dist/vornash_<version>_<architecture>.deb: the game
# built again with Debian's hardening flags, installed by CPack in Debian's
# games layout under /usr.
DEB := build-deb

$(DEB)/CMakeCache.txt: | setup
	@DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	CFLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(DEB) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	    -DVORNASH_INSTALL_LAYOUT=games -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > /dev/null

deb: setup $(DEB)/CMakeCache.txt
	@cmake --build $(DEB) -j$(JOBS) --target deb

# The source of this version as committed, dist/vornash-<version>.tar.gz,
# which builds and tests with `make run` and `make test` once unpacked.
dist: $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) --target dist

# The browser version: dist/web/ holds the page and the three files it loads.
WEB       := build-web
WEB_DIST  := dist/web
WEB_PORT  ?= 8000
# emcc needs Debian's node modules on this path.
web-setup web $(WEB)/CMakeCache.txt: export NODE_PATH := /usr/share/nodejs

.PHONY: web-setup web run-web test-web

web-setup:
	@tools/setup.sh web

$(WEB)/CMakeCache.txt: | web-setup
	@emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release \
	    -Draylib_DIR=$(CURDIR)/.deps/raylib-web/lib/cmake/raylib > /dev/null

web: web-setup $(WEB)/CMakeCache.txt
	@cmake --build $(WEB) -j$(JOBS)
	@cd $(WEB_DIST) && for f in index.html index.js index.wasm index.data; do \
	    echo "$$f $$(stat -c %s $$f) $$(stat -c %s $$f.gz) $$(stat -c %s $$f.br 2>/dev/null || echo 0)"; done | \
	    awk 'BEGIN { printf "%-12s %8s %8s %8s\n", "", "MB", "gzip", "brotli" } \
	         { printf "%-12s %8.2f %8.2f %8.2f\n", $$1, $$2 / 1e6, $$3 / 1e6, $$4 / 1e6; a += $$2; b += $$3; c += $$4 } \
	         END { printf "%-12s %8.2f %8.2f %8.2f\n", "total", a / 1e6, b / 1e6, c / 1e6 }'

# The compressed copies go to browsers that accept them.
run-web: web
	@echo "Open http://localhost:$(WEB_PORT)/ in a browser (Ctrl+C stops the server)"
	@python3 tools/web/serve.py $(WEB_DIST) $(WEB_PORT)

test-web: web
	python3 tests/web/browser_test.py $(WEB_DIST)
	python3 tests/web/share_link_test.py $(WEB_DIST)
	python3 tests/web/devices_test.py $(WEB_DIST)

# The Windows version, cross-compiled: dist/windows/ (the game, its data and
# how to play) and the same files as dist/vornash-windows.zip.
WINDOWS := build-windows

.PHONY: windows-setup windows

windows-setup:
	@tools/setup.sh windows

$(WINDOWS)/CMakeCache.txt: | windows-setup
	@cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw-w64.cmake \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

windows: setup windows-setup $(WINDOWS)/CMakeCache.txt
	@cmake --build $(WINDOWS) -j$(JOBS) --target vornash vornash-replay
	@cmake --build $(WINDOWS) --target windows_dist
