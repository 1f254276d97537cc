# Two commands do everything: `make run` and `make test`.
JOBS  := $(shell nproc)
BUILD := build
ASAN  := build-asan

.PHONY: setup build run test unit bench clean

setup:
	@tools/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

$(ASAN)/CMakeCache.txt: | setup
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVORNASH_SANITIZE=ON -DVORNASH_UNIT_TESTS_ONLY=ON > /dev/null

build: setup $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	cd $(BUILD) && ./vornash

# Every test of the normal build, then the unit tests and soaks again under the sanitizers.
test: build $(ASAN)/CMakeCache.txt
	@cmake --build $(ASAN) -j$(JOBS) --target unit_tests
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j$(JOBS) -L "unit|soak"

# The unit tests without the long soaks: a couple of seconds, for while editing.
unit: setup $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j$(JOBS) --target unit_tests
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) -L unit

bench: build
	cd $(BUILD) && ./vornash-bench

clean:
	rm -rf $(BUILD) $(ASAN)
