# Two entry points for a fresh Debian machine: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
# Seconds each loader's fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 30

.PHONY: deps play build test bench fuzz content screens format clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHW_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target hearthwick2

play: build
	cd $(RELEASE_DIR) && ./hearthwick2

# The real-window tests also run against the game as `make build` builds it.
test: deps
	bash tools/format.sh --check
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHW_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target hearthwick2
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DHW_SANITIZE=ON -DHW_TESTS=ON \
	      -DHW_RELEASE_GAME=$(CURDIR)/$(RELEASE_DIR)/hearthwick2
	cmake --build $(TEST_DIR) -j $(JOBS)
	bash tools/run-tests.sh $(TEST_DIR) $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DHW_TESTS=OFF -DHW_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true
	@bash bench/frame_probe.sh $(BENCH_DIR)/hearthwick2 || true

# Puts every C++ file in the project's format (.clang-format); `make test` checks it.
format: deps
	bash tools/format.sh

# Every loader's fuzz target (tests/fuzz) under libFuzzer with both sanitizers, for
# FUZZ_SECONDS each; built with clang, apart from the test build.
fuzz:
	@bash tools/install-fuzz-deps.sh
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHW_TESTS=OFF -DHW_FUZZ=ON \
	      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	bash tools/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# A picture of every screen, and a contact sheet of them, in build/screens/ (the layout
# check of the same screens runs in `make test`). The pictures are copied in as they
# stand, also when no code changed to copy them.
screens: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DHW_SANITIZE=ON -DHW_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS) --target hw_tests
	cmake -E copy_directory assets/images $(TEST_DIR)/images
	rm -rf build/screens && mkdir -p build/screens
	cd $(TEST_DIR) && HOME=$$(mktemp -d) SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
		ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
		HW_SCREENS_DIR=$(CURDIR)/build/screens \
		./hw_tests --gtest_filter='ScreensTest.*' || true
	@ls build/screens

# Regenerates the committed stand-in content (pictures, sounds, house and animation
# data) from the sources in tools/gen-*/. Each generator is reproducible.
content:
	@bash tools/install-content-deps.sh
	@for g in tools/gen-*/generate.sh; do [ -f "$$g" ] && echo "== $$g" && bash "$$g" || exit 1; done

clean:
	rm -rf build
