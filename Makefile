# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
ARGS ?=

.PHONY: deps build run test test-asan bench clean web web-deps serve-web

deps:
	@bash tools/install-deps

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	./build/strikebar $(ARGS)

test: build
	cd build && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan

test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSTRIKEBAR_SANITIZE=ON -DSTRIKEBAR_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in build/bench/*; do echo "== $$b"; $$b; done

# The browser build (in progress; not yet part of `make test`). Its libraries are built once from
# Debian source packages into a cache outside the tree, which `make clean` leaves alone.
WEB_DEPS ?= $(or $(STRIKEBAR_WEB_DEPS),$(or $(XDG_CACHE_HOME),$(HOME)/.cache)/strikebar-web)
WEB_PORT ?= 8080
WEB_BIND ?= 127.0.0.1

web-deps:
	@STRIKEBAR_WEB_DEPS=$(WEB_DEPS) bash tools/install-web-deps

web: web-deps
	@emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release -DSTRIKEBAR_WEB_DEPS=$(WEB_DEPS)/prefix >/dev/null
	@cmake --build build-web -j $(JOBS) -- --no-print-directory
	@stat -c %s build-web/strikebar.html build-web/strikebar.js build-web/strikebar.wasm build-web/strikebar.data | \
	  awk '{ s += $$1 } END { printf "build-web/strikebar.html: %.2f MB to download (html, js, wasm, data)\n", s / 1e6 }'

serve-web: web
	@echo "serving build-web on http://$(WEB_BIND):$(WEB_PORT)/strikebar.html (WEB_BIND=0.0.0.0 for a phone on this network)"
	cd build-web && python3 -m http.server $(WEB_PORT) --bind $(WEB_BIND)

clean:
	rm -rf build build-asan build-web
