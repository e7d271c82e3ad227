# The two commands of the README: `make run` and `make test`; and the checked builds:
# `make test-sanitize` and `make fuzz`.
BUILD_DIR ?= build
# What building and running take (`make run`, `make install`).
RUN_PACKAGES     := cmake g++ make qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
# dpkg-shlibdeps (dpkg-dev) computes the package's dependencies.
PACKAGE_PACKAGES := $(RUN_PACKAGES) dpkg-dev
# What the tests use besides: the checkers of the printed PDF, the installed desktop files, the
# manual pages and the package; xvfb for screenshots; clang with its sanitizer and libFuzzer
# runtimes (libclang-rt-dev) for the checked build.
TEST_PACKAGES    := $(PACKAGE_PACKAGES) poppler-utils appstream desktop-file-utils shared-mime-info \
                    groff-base xvfb xauth clang libclang-rt-dev
# Each command installs its own list (a target's list holds for what it builds first).
PACKAGES := $(RUN_PACKAGES)
package: PACKAGES := $(PACKAGE_PACKAGES)
test test-sanitize fuzz fuzz-smoke sanitize-configure: PACKAGES := $(TEST_PACKAGES)
# The checked build: clang, ASan and UBSan stopping at the first finding, -O1 with line tables
# (enough for the reports' file:line, and quicker to build). The fuzz targets share its objects.
SANITIZE_DIR ?= build-sanitize
FUZZ_SECONDS ?= 60
PREFIX    ?= /usr/local
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
SUDO      := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Where ccache is installed, a clone in another folder reuses what any checkout compiled.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: run test build programs configure deps clean install package test-sanitize fuzz fuzz-smoke sanitize-configure pictures

# Running needs the three programs and their resources only, not the tests and benches.
run: programs
	$(BUILD_DIR)/bin/zw7j

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The README's pictures in docs/, made anew from the program under the offscreen platform.
PICTURE_RUN = cd $(BUILD_DIR)/bin && QT_QPA_PLATFORM=offscreen ZW7J_HOME=$(abspath $(BUILD_DIR))/bin ZW7J_PICTURES=$(CURDIR)/docs
pictures: build
	$(PICTURE_RUN) ./tst_docpictures
	$(PICTURE_RUN) QT_SCALE_FACTOR=2 ./tst_docpictures mainWindow
	$(PICTURE_RUN) ./tst_palettes gridColoursReadOnEveryPalette:dark

programs: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zw7j-programs

# Everything: the programs, the tests, the benches and the tools.
build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# `make install PREFIX=~/.local` (DESTDIR is honoured for staging).
install: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zw7j-installed
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR)/, built from the programs and files it holds (not the tests).
package: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zw7j-installed
	cd $(BUILD_DIR) && cpack -G DEB

# The whole test suite in the checked build (only the tests and the programs they run are built).
test-sanitize: sanitize-configure
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target zw7j-tests
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS) -LE fuzz

# Every fuzz target for FUZZ_SECONDS on its seeds and what earlier runs kept
# (make fuzz FUZZ_SECONDS=600 for a long run; fuzz/run tells more).
fuzz: sanitize-configure
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target zw7j-fuzz
	fuzz/run $(SANITIZE_DIR) $(FUZZ_SECONDS)

# Each fuzz target for 30 s from its seeds alone, as ctest tests (what CI runs).
fuzz-smoke: sanitize-configure
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target zw7j-fuzz
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS) -L fuzz

sanitize-configure: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	    "-DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -O1" -DZW7J_SANITIZE=ON

# Installs only what is missing, so a machine that has everything is left alone.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
