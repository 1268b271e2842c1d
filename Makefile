# The two everyday commands: `make run` and `make test`. Both install what is
# missing first. `make run` builds with the default CMake preset; `make test`
# is everything CI checks: the formatting, then the whole suite built with
# warnings as errors, once as released and once under the address and
# undefined-behaviour sanitizers, then the Qt-free core and its unit tests
# built for Windows with MinGW-w64 and run under Wine. `make test-default`,
# `make test-asan` and `make test-windows-core` run one of the three.
PRESET ?= default
# Which presets build the benchmarks (the sanitizer and Windows builds do not).
BENCHMARKS_default = ON
BENCHMARKS_asan = OFF
BENCHMARKS_windows-core = OFF
BUILD_DIR := build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps deps-run configure build run test test-default test-asan test-windows-core format-check gallery bench fuzz soak soak-latency format clean

deps:
	@bash scripts/install-deps.sh all

deps-run:
	@bash scripts/install-deps.sh run

# The tests and benchmarks are switched on explicitly, since `make run`
# configures the same build folder without them.
configure: deps
	@cmake --preset $(PRESET) -DBANDEX_BUILD_TESTS=ON -DBANDEX_BUILD_BENCHMARKS=$(BENCHMARKS_$(PRESET)) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Running needs the program alone: no test libraries, no cross compiler.
run: deps-run
	@cmake --preset $(PRESET) -DBANDEX_BUILD_TESTS=OFF -DBANDEX_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build --preset $(PRESET) --target bandex -j $(JOBS)
	./$(BUILD_DIR)/app/bandex

test: format-check
	@$(MAKE) --no-print-directory test-default
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-windows-core

test-default test-asan test-windows-core: test-%: deps
	@cmake --preset $* -DBANDEX_BUILD_TESTS=ON -DBANDEX_BUILD_BENCHMARKS=$(BENCHMARKS_$*) >/dev/null
	@cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

gallery: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/facade/window_gallery $(BUILD_DIR)/gallery

bench: build
	./$(BUILD_DIR)/benchmarks/bandex_benchmarks
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/benchmarks/bandex_gel_benchmarks

# The work file reader under libFuzzer for FUZZ_SECONDS; a failing input is
# left in build/fuzz/artifacts/ (keep it in tests/core/files/fuzz/regressions/).
FUZZ_SECONDS ?= 120
fuzz: configure
	@cmake --build --preset $(PRESET) --target work_file_fuzzer work_file_seeds -j $(JOBS)
	sh tests/core/files/fuzz/run_work_file_fuzzer.sh $(BUILD_DIR)/tests/core/files/fuzz/work_file_fuzzer \
	    $(BUILD_DIR)/tests/core/files/fuzz/work_file_seeds $(BUILD_DIR)/fuzz tests/core/files/fuzz/regressions \
	    -max_total_time=$(FUZZ_SECONDS)

# The random soak: SOAK_ACTIONS random menu commands, clicks, drags, keys and
# dialog answers (seed SOAK_SEED) under the address and undefined-behaviour
# sanitizers, checking the program's invariants after each. Students may save
# and reopen their work, and SOAK_FAILING_WRITES percent of the writes fail
# part way; every file saved is read back after each action. A broken
# invariant is reported with its seed and action: keep that seed in
# tests/soak/soak_test.cpp.
SOAK_ACTIONS ?= 100000
SOAK_SEED ?= 1
SOAK_FAILING_WRITES ?= 10
soak: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan --target bandex_soak -j $(JOBS)
	QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
	    ./build-asan/tests/soak/bandex_soak $(SOAK_ACTIONS) $(SOAK_SEED) $(SOAK_FAILING_WRITES)

# How quickly the program answers: the same soak in the release build (preset
# default), SOAK_ACTIONS actions (3000 unless given), printing the time from
# each action's input to the end of the repaint it causes: count, median,
# 90th and 99th percentiles, maximum, the share within one frame (16 ms) and
# the number above 100 ms, overall and by kind of action, and the slowest
# actions. Offscreen unless SOAK_PLATFORM=xcb, which runs it on a virtual X
# server. A measurement only: nothing fails on a slow machine.
SOAK_PLATFORM ?= offscreen
SOAK_DISPLAY = $(if $(filter xcb,$(SOAK_PLATFORM)),xvfb-run -a -s '-screen 0 1280x1024x24')
soak-latency: SOAK_ACTIONS = 3000
soak-latency: deps
	@cmake --preset default -DBANDEX_BUILD_TESTS=ON -DBANDEX_BUILD_BENCHMARKS=ON >/dev/null
	@cmake --build --preset default --target bandex_soak -j $(JOBS)
	QT_QPA_PLATFORM=$(SOAK_PLATFORM) $(SOAK_DISPLAY) \
	    ./$(BUILD_DIR)/tests/soak/bandex_soak $(SOAK_ACTIONS) $(SOAK_SEED) $(SOAK_FAILING_WRITES)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan build-windows-core

# A Debian package of what `cmake --install` installs, in build/. A package
# installs under /usr, so the build is configured for it: the program reads
# the lab's set-up file from /etc/xdg/Bandex/bandex-setup.txt.
.PHONY: package
package: deps
	@cmake --preset $(PRESET) -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)
	cd $(BUILD_DIR) && cpack -G DEB
