# Lumbira: `make run` builds and starts the app; `make test` runs every suite.
# Both install whatever is missing first (Debian 12, as root or with sudo).

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps ui configure build run test test-backend test-tabrakan test-ui test-e2e test-window build-types bench clean

all: build

deps:
	@scripts/install-deps

ui: deps
	@if [ -f ui/index.html ]; then npm run --silent build:ui; fi

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: ui configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/lumbira

test: build
	@$(MAKE) --no-print-directory test-backend test-tabrakan test-ui test-e2e test-window

test-backend:
	scripts/with-keyring $(BUILD)/lumbira-tests --gtest_brief=1
	@if [ -x $(BUILD)/lumbira-shell-tests ]; then scripts/with-keyring $(BUILD)/lumbira-shell-tests --gtest_brief=1; fi

# Kills lumbira-perintah mid-save about a hundred times (seed printed; replay
# or run longer with TABRAKAN_ARGS="--benih N" or TABRAKAN_ARGS="--kali 100").
test-tabrakan:
	scripts/with-keyring $(BUILD)/lumbira-uji-tabrakan $(TABRAKAN_ARGS)

test-ui:
	@if [ -f ui/index.html ]; then npm run --silent test:unit; fi

test-e2e:
	@if [ -d e2e ] && [ -x $(BUILD)/lumbira-jembatan ]; then npm run --silent test:e2e; fi

test-window:
	@if [ -x scripts/uji-jendela-xvfb ] && [ -x $(BUILD)/lumbira ]; then scripts/with-keyring scripts/uji-jendela-xvfb; fi

# Compiles the Debug and Release configurations too (compile only, no tests):
# every build type must build without a warning.
build-types: ui configure
	@for t in Debug Release; do \
	  cmake -S . -B $(BUILD)/jenis-$$t -DCMAKE_BUILD_TYPE=$$t >/dev/null && \
	  cmake --build $(BUILD)/jenis-$$t -j$(JOBS) >$(BUILD)/jenis-$$t.log 2>&1 || \
	    { grep -E -A5 'error|warning' $(BUILD)/jenis-$$t.log | head -80; echo "build $$t gagal"; exit 1; }; \
	  echo "build $$t: ok"; \
	done

# Every benchmark under benchmarks/, then one table of command against floor.
bench: build
	@scripts/bench

clean:
	rm -rf $(BUILD)
