# The two everyday commands: `make run` and `make test`; `make check` is the quick loop (the plain
# build and its tests, no sanitizers).
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
ARGS ?=
PREFIX ?= /usr/local
# Warnings are errors in CI (which sets CI=true) and always in the sanitizer build; a player's
# `make run` on a newer compiler should not stop at a warning that compiler has just learnt.
WERROR ?= $(if $(filter true 1 yes,$(CI)),ON,OFF)
CONFIGURE = cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSTRIKEBAR_WERROR=$(WERROR) >/dev/null

# Each long step says how long it took (`stage NAME: N s`), in a developer's terminal and CI's log.
STAGE = bash $(CURDIR)/tools/stage

FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= $(patsubst fuzz/corpus/%,%,$(wildcard fuzz/corpus/*))

.PHONY: deps build run check test test-asan bench fuzz clean install web web-deps serve-web test-web

deps:
	@bash tools/install-deps

build: deps
	@$(CONFIGURE)
	@$(STAGE) build cmake --build build -j $(JOBS)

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

check: build
	cd build && $(STAGE) ctest ctest --output-on-failure -j $(JOBS)

test: check
	@$(MAKE) --no-print-directory test-asan

test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSTRIKEBAR_SANITIZE=ON -DSTRIKEBAR_BENCH=OFF -DSTRIKEBAR_WERROR=ON >/dev/null
	@$(STAGE) asan-build cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(STAGE) asan-ctest ctest --output-on-failure -j $(JOBS)

# Without a display the window's figures run under a virtual X server.
bench: build
	@bash tools/install-deps --bench
	@for b in build/bench/*; do echo "== $$b"; \
	  if [ -n "$$DISPLAY" ]; then $$b; else xvfb-run -a -s "-screen 0 1280x720x24" $$b; fi; done

# Each fuzz target for FUZZ_SECONDS; new inputs go to build-fuzz/corpus/, crash files into the
# target's corpus in fuzz/corpus/, where `make test` replays them.
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DSTRIKEBAR_FUZZ=ON -DSTRIKEBAR_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@set -e; for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz $$t for $(FUZZ_SECONDS) s"; mkdir -p build-fuzz/corpus/$$t; \
	  build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $$(test -f fuzz/$$t.dict && echo -dict=fuzz/$$t.dict) \
	    -artifact_prefix=fuzz/corpus/$$t/ build-fuzz/corpus/$$t fuzz/corpus/$$t; \
	done

# The browser build. Its libraries are built once from Debian source packages into a cache
# outside the tree, which `make clean` leaves alone.
WEB_DEPS ?= $(or $(STRIKEBAR_WEB_DEPS),$(or $(XDG_CACHE_HOME),$(HOME)/.cache)/strikebar-web)
WEB_PORT ?= 8080
WEB_BIND ?= 127.0.0.1

web-deps:
	@STRIKEBAR_WEB_DEPS=$(WEB_DEPS) JOBS=$(JOBS) $(STAGE) web-deps bash tools/install-web-deps

web: web-deps
	@emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release -DSTRIKEBAR_WEB_DEPS=$(WEB_DEPS)/prefix >/dev/null
	@$(STAGE) web-build cmake --build build-web -j $(JOBS) -- --no-print-directory
	@# The page's icons are the game's own, drawn by the desktop build's icon maker; beside them
	@# the manifest and the service worker that keeps the build for offline play.
	@$(CONFIGURE)
	@cmake --build build -j $(JOBS) --target strikebar_icons -- --no-print-directory >/dev/null
	@bash tools/web-package build-web build/icons

# The page in headless chromium, held against the desktop game's summary lines (the desktop
# game is built first when missing); CI runs it after `make test`.
test-web: web
	@$(CONFIGURE)
	@cmake --build build -j $(JOBS) --target strikebar -- --no-print-directory >/dev/null
	$(STAGE) test-web node tools/test-web.mjs build-web build/strikebar

serve-web: web
	@echo "serving build-web on http://$(WEB_BIND):$(WEB_PORT)/strikebar.html (WEB_BIND=0.0.0.0 for a phone on this network)"
	cd build-web && python3 -m http.server $(WEB_PORT) --bind $(WEB_BIND)

clean:
	rm -rf build build-asan build-fuzz build-web
