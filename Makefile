# The two commands of the README: `make run` and `make test`. Each installs
# what is missing, configures and builds first; `make check` is the fast tier.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all build run test check sanitize bench package reproducible fuzz deps configure clean

all: build

deps:
	@bash scripts/install-deps

# Warnings fail these builds; a tree configured by hand keeps them warnings.
WERROR ?= ON

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DVELTRANO_WERROR=$(WERROR) $(CMAKE_FLAGS)

# An existing tree is configured again too, so it takes up the setting.
configure: $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DVELTRANO_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/veltrano

# The whole suite. A test a missing tool kept out is named afterwards
# (ctest itself names those that ran and skipped).
test: build
	@status=0; ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) || status=$$?; \
	if [ -s $(BUILD)/tests-not-registered.txt ]; then \
	  echo "warning: not run, for a missing tool:"; sed 's/^/  /' $(BUILD)/tests-not-registered.txt; \
	fi; exit $$status

# The fast tier: the suites without windows (core, session, rows model,
# layering), built and run, for the edit-compile-test loop.
check: configure
	cmake --build $(BUILD) -j $(JOBS) --target fast-tests
	ctest --test-dir $(BUILD) -L fast --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRANO_SANITIZE=ON -DVELTRANO_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	cmake --build $(BUILD) --target run-benchmarks

# A Debian package of the program, its icon and desktop files (build/*.deb).
package: build
	cd $(BUILD) && cpack -G DEB

# Two builds of the same sources, at other paths and without a compiler
# cache, must pack the same bytes.
REPRO_BUILD ?= build-repro
reproducible: deps
	cmake -S . -B $(REPRO_BUILD) -G Ninja -DVELTRANO_CHECK_REPRODUCIBLE=ON
	cmake --build $(REPRO_BUILD) -j $(JOBS)
	ctest --test-dir $(REPRO_BUILD) -R '^reproducible$$' --output-on-failure

# The parsers under libFuzzer, in a clang tree of their own, FUZZ_SECONDS each.
fuzz:
	@bash scripts/install-deps --fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELTRANO_SANITIZE=ON -DVELTRANO_FUZZ=ON -DVELTRANO_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run-fuzzers $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(REPRO_BUILD)
