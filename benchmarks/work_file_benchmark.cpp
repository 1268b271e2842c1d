// How fast the largest work file allowed (20 photographs of 1199 band
// positions, a 255-character name, all 19 stored samples) is written to bytes
// and read back with every check, and how long the whole save and open take
// through a file: saving leaves out used-up samples, encodes, adds the
// trailer and writes the file beside its final place, flushed to the disk,
// before renaming it there; opening reads the file, checks its trailer,
// decodes and checks it, and draws the molecule it names to check the
// samples' sites against.

#include "core/bench/molecule_generation.h"
#include "core/bench/used_samples.h"
#include "core/files/work_file_codec.h"
#include "core/files/work_file_reading.h"
#include "core/files/work_file_trailer.h"
#include "facade/file_reading.h"
#include "facade/file_writing.h"
#include "files/work_file_examples.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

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

constexpr int32_t kSeedOffset = 583907;

// The trailer's check value over the whole file, then the layout decoded.
void BM_ReadLargestWorkFileWithItsTrailer(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes
        = WithWorkFileTrailer(EncodeWorkFile(test_support::LargestContents()).bytes, kSeedOffset);
    for (auto _ : state) {
        const WorkFileLoad load = ReadWorkFileBytes(bytes, { .seedOffset = kSeedOffset });
        benchmark::DoNotOptimize(load.contents->photos.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadLargestWorkFileWithItsTrailer)->Unit(benchmark::kMicrosecond);

// A folder of the benchmark's own, in the build folder (on the disk the
// student's files would be on, not a memory file system).
std::filesystem::path BenchmarkFolder() {
    const std::filesystem::path folder
        = std::filesystem::current_path() / ("work-file-benchmark-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_SaveLargestWorkFileToDisk(benchmark::State& state) {
    const std::filesystem::path folder = BenchmarkFolder();
    const std::string path = (folder / "largest").string();
    const WorkFileContents session = test_support::LargestContents();
    for (auto _ : state) {
        WorkFileContents contents = session;
        RemoveUsedSamples(contents.samples);
        const EncodedWorkFile encoded = EncodeWorkFile(contents);
        if (encoded.problem || WriteWholeFile(path, WithWorkFileTrailer(encoded.bytes, kSeedOffset)))
            state.SkipWithError("not saved");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveLargestWorkFileToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenLargestWorkFileFromDisk(benchmark::State& state) {
    const std::filesystem::path folder = BenchmarkFolder();
    const std::string path = (folder / "largest").string();
    WorkFileContents largest = test_support::LargestContents();
    // Site indices that the molecule drawn below has.
    for (int32_t s = 1; s <= largest.samples.sampleCount; ++s)
        for (Piece& piece : largest.samples.samples[s].pieces) piece = { 1, 3, false };
    WriteWholeFile(path, WithWorkFileTrailer(EncodeWorkFile(largest).bytes, kSeedOffset));
    const MoleculeParameters parameters;
    LaggedGenerator generator;
    for (auto _ : state) {
        const WorkFileLoad load
            = WorkFileFromFile(ReadRegularFile(path, MaxWorkFileBytes()), { .seedOffset = kSeedOffset });
        if (!load.contents) {
            state.SkipWithError(load.problem.c_str());
            break;
        }
        const Molecule molecule
            = GenerateMoleculeFromSeed(generator, kSeedOffset + load.contents->trialNumber, parameters);
        if (CheckSitesAgainst(*load.contents, molecule.siteCount)) state.SkipWithError("sites refused");
        benchmark::DoNotOptimize(load.contents->photos.data());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenLargestWorkFileFromDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
