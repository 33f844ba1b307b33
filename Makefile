# A thin front for CMake. Each target first installs the Debian packages that it lacks.

BUILD_PACKAGES := g++ cmake ninja-build libboost-dev libboost-filesystem-dev libboost-regex-dev
TEST_PACKAGES := $(BUILD_PACKAGES) python3 libgtest-dev libxml2-utils \
                 omniidl omniorb-idl libomniorb4-dev

INSTALL := @scripts/install-packages
JOBS := $(shell getconf _NPROCESSORS_ONLN)
CXX_FILES = $(shell find utility norq dravik tests -name '*.[ch]pp' -o -name '*.h')

build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1)

.PHONY: release demo test sanitize refresh format check-format clean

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

format:
	$(INSTALL) clang-format
	@clang-format -i $(CXX_FILES)

check-format:
	$(INSTALL) clang-format
	@clang-format --dry-run --Werror $(CXX_FILES)

clean:
	rm -rf build
