// How fast the largest work file allowed (20 photographs of 1199 band
// positions, a 255-character name, all 19 stored samples) is written to bytes
// and read back with every check.

#include "core/files/work_file_codec.h"
#include "files/work_file_examples.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bandex;

void BM_EncodeLargestWorkFile(benchmark::State& state) {
    const WorkFileContents contents = test_support::LargestContents();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const EncodedWorkFile encoded = EncodeWorkFile(contents);
        bytes = encoded.bytes.size();
        benchmark::DoNotOptimize(encoded.bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeLargestWorkFile)->Unit(benchmark::kMicrosecond);

void BM_DecodeLargestWorkFile(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = EncodeWorkFile(test_support::LargestContents()).bytes;
    for (auto _ : state) {
        const DecodedWorkFile decoded = DecodeWorkFile(bytes);
        benchmark::DoNotOptimize(decoded.contents->photos.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeLargestWorkFile)->Unit(benchmark::kMicrosecond);

} // namespace
