# The whole set-up on a fresh Debian 12 machine (as root):
#   make run    install what is missing, build and start Orvane
#   make test   install what is missing, build and run every test
# `make test-sanitize` runs the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of its own; `make lint` runs
# cppcheck and clang-tidy on the core; `make format` applies .clang-format.
# These developer builds treat warnings as errors (ORVANE_WERROR); a plain
# `cmake` build, as a packager runs it, does not.

BUILD      ?= build
ASAN_BUILD ?= build-asan
CMAKE_ARGS ?=
# ccache, where installed, keeps rebuilds in several trees short.
LAUNCHER   := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
JOBS       ?= $(shell nproc)

DEB_PACKAGES := cmake ninja-build g++ pkgconf \
	qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev \
	nlohmann-json3-dev libcli11-dev tzdata libsqlite3-dev fonts-dejavu-core fonts-lohit-deva xvfb xauth \
	dbus at-spi2-core python3-pyatspi python3-icalendar calcurse unicode-data \
	qt6-l10n-tools python3 \
	cppcheck clang-tidy clang-format

.PHONY: all deps configure build run test test-sanitize bench lint format format-check clean

all: build

# $(call install_missing,PACKAGES): apt-get install those not yet installed,
# through sudo when not run as root.
define install_missing
	@missing=$$(for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  if [ "$$(id -u)" != 0 ]; then SUDO=sudo; else SUDO=; fi; \
	  $$SUDO apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEB_PACKAGES))

# Configures again when this file changes, so that an existing build
# directory picks up the options below.
$(BUILD)/build.ninja: Makefile | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON $(LAUNCHER) $(CMAKE_ARGS)
	@touch $@

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what tools/run-orvane starts and what that reads (the CMake target
# `programs`: the window, orvane-chart and the place atlas), not the tests,
# benchmarks and tools.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target programs
	@./tools/run-orvane $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_WERROR=ON -DORVANE_SANITIZE=ON -DORVANE_BUILD_BENCH=OFF $(LAUNCHER) $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/orvane_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

# The layers and the units, then cppcheck and clang-tidy on the core's
# sources, with the compile commands and the objects of $(BUILD); see
# tools/lint for the checks chosen.
lint: build
	./tools/lint $(BUILD)

# clang-format over the tree's C++ sources (format-check only reports).
format: | deps
	./tools/format

format-check: | deps
	./tools/format --check

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) build-release build-debug

# `make package` builds the Debian package in $(PACKAGE_BUILD), a Release
# build for the prefix /usr that the package installs into, so that the
# programs look for their data there (needs dpkg-dev for the library
# dependencies); `make fuzz` builds the fuzzers with clang in $(FUZZ_BUILD)
# and runs each for $(FUZZ_SECONDS) seconds.
PACKAGE_BUILD ?= build-package
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 60

.PHONY: package fuzz

package: deps
	$(call install_missing,dpkg-dev)
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF $(LAUNCHER) $(CMAKE_ARGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

fuzz:
	$(call install_missing,clang libclang-rt-14-dev)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DORVANE_BUILD_FUZZERS=ON -DORVANE_BUILD_GUI=OFF -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	./tools/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)
