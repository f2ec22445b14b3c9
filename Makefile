# Two entry points for a fresh Debian machine: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: deps play build test bench content clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHW_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target hearthwick2

play: build
	cd $(RELEASE_DIR) && ./hearthwick2

# The real-window tests also run against the game as `make build` builds it.
test: deps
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

# Regenerates the committed stand-in content (pictures, sounds, house and animation
# data) from the sources in tools/gen-*/. Each generator is reproducible.
content:
	@bash tools/install-content-deps.sh
	@for g in tools/gen-*/generate.sh; do [ -f "$$g" ] && echo "== $$g" && bash "$$g" || exit 1; done

clean:
	rm -rf build
