# The two commands of the README: `make run` and `make test`. Both install
# what a fresh Debian machine lacks, build into build/ and go on from there.

JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
FUZZ_SECONDS ?= 60
# Ninja for every tree; a tree configured with another generator is set up anew.
CONFIGURE = tools/configure.sh
# Warnings are errors when the tests run (and so in CI), not for `make run`.
WERROR ?= OFF
test: WERROR = ON

.PHONY: run test install deps build build-asan test-asan bench accuracy fuzz screenshot format clean

run: build
	cd build && ./retortix

test: build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The program, its program folder, the desktop entry and the icons under
# PREFIX (DESTDIR is honoured for staging).
PREFIX ?= /usr/local
install: build
	cmake --install build --prefix $(PREFIX)

deps:
	@tools/install-deps.sh

build: deps
	$(CONFIGURE) build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DRTX_WERROR=$(WERROR)
	cmake --build build -j $(JOBS)

build-asan: deps
	$(CONFIGURE) build-asan -DCMAKE_BUILD_TYPE=Debug -DRTX_SANITIZE=ON -DRTX_BENCH=OFF -DRTX_WERROR=$(WERROR)
	cmake --build build-asan -j $(JOBS)

bench: build
	@for b in build/bench/*_bench; do echo "== $$b"; $$b; done

accuracy: build
	build/bench/matrix_accuracy

fuzz: deps
	CXX=clang++ CC=clang $(CONFIGURE) build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRTX_FUZZ=ON -DRTX_WITH_QT=OFF
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do \
	  name=$$(basename $$f); mkdir -p fuzz-corpus/$$name; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -timeout=5 fuzz-corpus/$$name fuzz/seeds/$$name || exit 1; \
	done

screenshot: build
	tools/screenshot.sh build docs/main-window.png

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-fuzz
