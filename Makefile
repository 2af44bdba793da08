# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
# make bench - build and run the benchmarks
# make install - build, install under PREFIX (default /usr/local), staged in DESTDIR if given
# make package - build the Debian package veltramix_<version>_<arch>.deb in the build folder
# make sanitize - build the tests with AddressSanitizer and UndefinedBehaviorSanitizer
#                 in their own folder and run them
# make fuzz  - build the fuzz targets with clang and run each for FUZZ_SECONDS
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# WERROR=ON makes every compiler warning an error (CI sets it).
WERROR ?= OFF

.PHONY: run test bench build deps clean install package sanitize fuzz

deps:
	@sh scripts/instalar-dependencias.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_WERROR=$(WERROR)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/veltramix

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS)

bench: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target benches
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

# Benchmarks are not built. SANITIZE_SKIP is a ctest -E pattern of tests to
# leave out should one become too slow under the sanitizers; today the whole
# suite runs, the readers' tests always among it.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_SKIP ?=

# -O1 with line tables only: reports keep their source lines, and the build
# takes about a third less time than -O2 -g on a 2-core machine. VX_ODR links
# the program through GCC's link-time view of every file, which fails on two
# different definitions of one type; it adds under a minute on 2 cores.
$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
	  -DVX_SANITIZE=ON -DVX_BENCH=OFF -DVX_ODR=ON -DVX_WERROR=$(WERROR)

sanitize: deps $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --timeout 600 -j $(JOBS) $(if $(SANITIZE_SKIP),-E '$(SANITIZE_SKIP)')

# FUZZ_SECONDS per target (default 60), FUZZ_PARALLEL targets at a time.
fuzz: deps
	JOBS=$(JOBS) sh scripts/fuzz.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-fuzz
