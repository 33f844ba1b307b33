# A thin front for CMake. Each target first installs the Debian packages that it lacks.

BUILD_PACKAGES := g++ cmake ninja-build libboost-dev libboost-filesystem-dev libboost-regex-dev
TEST_PACKAGES := $(BUILD_PACKAGES) python3 libgtest-dev libxml2-utils util-linux \
                 e2fsprogs mount omniidl omniorb-idl libomniorb4-dev
BENCH_PACKAGES := python3 hyperfine time flatbuffers-compiler
FUZZ_PACKAGES := $(BUILD_PACKAGES) python3 clang libclang-rt-dev

FUZZ_SECONDS := 900

INSTALL := @scripts/install-packages
JOBS := $(shell getconf _NPROCESSORS_ONLN)
CXX_FILES = $(shell find utility norq dravik tests -name '*.[ch]pp' -o -name '*.h')

build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1)

.PHONY: release demo test sanitize refresh bench fuzzer fuzz tidy format check-format clean

release:
	$(INSTALL) $(BUILD_PACKAGES)
	$(call build,release)

demo: release
	@rm -rf build/demo && mkdir build/demo
	cd build/demo && ../release/bin/dravik ../../examples/hello/hello.cidl
	@echo && sed '1,/^$$/d' build/demo/helloE.idl && echo && wc -l build/demo/*

test sanitize:
	$(INSTALL) $(TEST_PACKAGES)
	$(call build,$@)
	ctest --test-dir build/$@ --parallel $(JOBS) --output-on-failure --no-tests=error

# Rewrites what the end-to-end cases expect. Read the difference before you commit it.
refresh: release
	$(INSTALL) $(TEST_PACKAGES)
	python3 tests/run_cases.py --refresh build/release/bin/dravik tests/cases/*/*.case

bench: release
	$(INSTALL) $(BENCH_PACKAGES)
	python3 bench/run.py build/release/bin/dravik

# Builds the fuzzer with clang, and takes it through its seeds once.
fuzzer:
	$(INSTALL) $(FUZZ_PACKAGES)
	$(call build,fuzz)
	python3 tests/fuzz/corpus.py build/fuzz/corpus
	cd build/fuzz && bin/fuzzer -runs=0 corpus

# What it finds is left in build/fuzz.
fuzz: fuzzer
	cd build/fuzz && bin/fuzzer -fork=$(JOBS) -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	  -ignore_timeouts=0 -ignore_ooms=0 -dict=$(CURDIR)/tests/fuzz/cidl.dict corpus

tidy: release
	$(INSTALL) clang-tidy
	run-clang-tidy -quiet -p build/release

format:
	$(INSTALL) clang-format
	@clang-format -i $(CXX_FILES)

check-format:
	$(INSTALL) clang-format
	@clang-format --dry-run --Werror $(CXX_FILES)

clean:
	rm -rf build
