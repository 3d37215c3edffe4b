# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
ARGS ?=
PREFIX ?= /usr/local
# Warnings are errors in CI (which sets CI=true) and always in the sanitizer build; a player's
# `make run` on a newer compiler should not stop at a warning that compiler has just learnt.
WERROR ?= $(if $(filter true 1 yes,$(CI)),ON,OFF)
CONFIGURE = cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSTRIKEBAR_WERROR=$(WERROR) >/dev/null

.PHONY: deps build run test test-asan bench clean install

deps:
	@bash tools/install-deps

build: deps
	@$(CONFIGURE)
	@cmake --build build -j $(JOBS)

# Only the game: the tests and benchmarks are built by `make test` and `make bench`.
run: deps
	@$(CONFIGURE)
	@cmake --build build -j $(JOBS) --target strikebar
	./build/strikebar $(ARGS)

# The game, its data, desktop entry, icons and metainfo under PREFIX (bin/, share/).
install: deps
	@$(CONFIGURE)
	@cmake --build build -j $(JOBS) --target strikebar strikebar_icons
	cmake --install build --prefix $(PREFIX)

test: build
	cd build && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan

test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSTRIKEBAR_SANITIZE=ON -DSTRIKEBAR_BENCH=OFF -DSTRIKEBAR_WERROR=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in build/bench/*; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-asan
