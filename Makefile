# The two everyday commands: `make run` and `make test`. Both install what is
# missing first, then configure and build with the default CMake preset.
PRESET ?= default
BUILD_DIR := build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build run test gallery bench fuzz format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./$(BUILD_DIR)/app/bandex

test: build
	ctest --preset $(PRESET) -j $(JOBS)

gallery: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/windows/window_gallery $(BUILD_DIR)/gallery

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

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

# A Debian package of what `cmake --install` installs, in build/.
.PHONY: package
package: build
	cd $(BUILD_DIR) && cpack -G DEB
