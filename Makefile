# The two commands of the README, and the steps they are made of.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test unit-tests gui-tests sanitizer-tests locale-tests fuzz bench package clean update-translations help-images

all: build

deps:
	tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORAVIN_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

# Starts Boravin from the build tree's program folder.
run: build
	$(BUILD)/program/Boravin

test: build
	tools/run-tests all

unit-tests: build
	tools/run-tests unit

gui-tests: build
	tools/run-tests gui

sanitizer-tests: deps
	tools/run-tests sanitizers

locale-tests: build
	tools/run-tests locale

fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-tests fuzz

# The Debian package boravin_<version>_<arch>.deb, from the Release build in build-release/.
package: deps
	tools/run-tests package

# The word-list benchmark fills a real tree view, so every benchmark runs under a virtual display.
bench: build
	for b in $(BUILD)/bench/boravin-bench-*; do xvfb-run -a "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; done
	xvfb-run -a -s "-screen 0 1280x1024x24" bench/window_startup.py --build $(BUILD)

# Remakes the screenshots of the help pages from the built program (needs the shared corpus).
help-images: build
	tools/make-help-images $(BUILD)

# Merges the texts of the sources and the UI definition into every .po; then translate what is new.
update-translations:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORAVIN_WERROR=ON
	cmake --build $(BUILD) --target update-translations

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-release
