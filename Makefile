# Lumbira: `make run` builds and starts the app; `make test` runs every suite.
# Both install whatever is missing first (Debian 12, as root or with sudo).

BUILD ?= build
# One compile job per core, but no more than the free memory holds (about a
# gigabyte per compiler): on a machine busy with other builds a job per core
# gets compilers killed for want of memory.
JOBS ?= $(shell awk -v n=$$(nproc) '/^MemAvailable:/ { j = int($$2 / 1000000); print (j < 2 ? 2 : (j < n ? j : n)) }' /proc/meminfo)
CMAKE_FLAGS ?=

.PHONY: all deps ui configure build run test test-backend test-tabrakan test-ui test-e2e test-window test-fuzz fuzz fuzz-build test-rahasia build-types bench clean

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

# Every suite runs with its traffic, logs and output recorded under
# $(REKAM_UJI); test-rahasia then requires that no secret of the run shows.
REKAM_UJI = $(abspath $(BUILD))/rekam-uji

test: build
	@rm -rf $(REKAM_UJI) && mkdir -p $(REKAM_UJI) && touch $(REKAM_UJI)/.rekaman-uji
	@LUMBIRA_UJI_REKAM=$(REKAM_UJI) $(MAKE) --no-print-directory test-backend test-tabrakan test-ui test-e2e test-window test-fuzz
	@$(MAKE) --no-print-directory test-rahasia

test-backend:
	scripts/rekam-keluaran backend scripts/with-keyring $(BUILD)/lumbira-tests --gtest_brief=1
	@if [ -x $(BUILD)/lumbira-shell-tests ]; then scripts/rekam-keluaran shell scripts/with-keyring $(BUILD)/lumbira-shell-tests --gtest_brief=1; fi

# Kills lumbira-perintah mid-save about a hundred times (seed printed; replay
# or run longer with TABRAKAN_ARGS="--benih N" or TABRAKAN_ARGS="--kali 100").
test-tabrakan:
	scripts/rekam-keluaran tabrakan scripts/with-keyring $(BUILD)/lumbira-uji-tabrakan $(TABRAKAN_ARGS)

test-ui:
	@if [ -f ui/index.html ]; then scripts/rekam-keluaran ui npm run --silent test:unit; fi

test-e2e:
	@if [ -d e2e ] && [ -x $(BUILD)/lumbira-jembatan ]; then scripts/rekam-keluaran e2e npm run --silent test:e2e; fi

test-window:
	@if [ -x scripts/uji-jendela-xvfb ] && [ -x $(BUILD)/lumbira ]; then scripts/rekam-keluaran jendela scripts/with-keyring scripts/uji-jendela-xvfb; fi

# The secret scan over what the last `make test` recorded (and the window
# test's logs): no database key, PIN or recovery code in the clear.
test-rahasia:
	@if [ -x $(BUILD)/lumbira-pindai-rahasia ]; then $(BUILD)/lumbira-pindai-rahasia $(REKAM_UJI) $(abspath $(BUILD))/uji-jendela; fi

# The libFuzzer target over the message reader and the dispatcher (clang,
# ASan+UBSan), built into $(BUILD)/fuzz against the main build's SQLCipher.
# `make test` runs a bounded pass; `make fuzz` a long one (FUZZ_DETIK
# seconds) whose corpus grows in $(BUILD)/fuzz/korpus between runs.
FUZZ_DETIK ?= 1800
fuzz-build: configure
	@cmake --build $(BUILD) --target sqlcipher -j$(JOBS)
	@cmake -S tests/fuzz -B $(BUILD)/fuzz -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 \
	  -DLUMBIRA_SQLCIPHER_LIB=$(abspath $(BUILD))/libsqlcipher.a >/dev/null
	@cmake --build $(BUILD)/fuzz -j$(JOBS)

test-fuzz: fuzz-build
	@scripts/fuzz $(BUILD)/fuzz uji

fuzz: fuzz-build
	@scripts/fuzz $(BUILD)/fuzz $(FUZZ_DETIK)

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
