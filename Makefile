# The two commands of the README, and the steps they are made of.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test unit-tests sanitizer-tests locale-tests fuzz bench clean

all: build

deps:
	tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# Until the window exists, Boravin's analysis runs on the bundled sample text.
run: build
	$(BUILD)/cli/boravin-cli --word-list - data/samples/kelatu-stories.txt

test: build
	tools/run-tests all

unit-tests: build
	tools/run-tests unit

sanitizer-tests: deps
	tools/run-tests sanitizers

locale-tests: build
	tools/run-tests locale

fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-tests fuzz

bench: build
	for b in $(BUILD)/bench/boravin-bench-*; do "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; done

clean:
	rm -rf $(BUILD) build-asan build-fuzz
