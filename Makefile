# The two set-up commands are `make run` and `make test`; both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench fuzz soak clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/app/game $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 300

bench: build
	@bash scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)

fuzz: configure
	@JOBS=$(JOBS) bash scripts/fuzz.sh $(BUILD)

# SOAK_DAYS game days (default 7) under the sanitizers, in a build of their own (BUILD/soak).
soak: deps
	@JOBS=$(JOBS) bash scripts/soak.sh $(BUILD) -- $(CMAKE_FLAGS)
