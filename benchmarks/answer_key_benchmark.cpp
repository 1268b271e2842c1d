// How fast molecules are generated, and how fast the answer key of a whole
// class (all 9000 student numbers) is generated and written in one process,
// next to the time its 9000 molecules alone take.

#include "core/bench/molecule_generation.h"
#include "core/files/map_text.h"
#include "core/identity/setup_checksum.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

using namespace bandex;

void BM_GenerateMolecule(benchmark::State& state) {
    LaggedGenerator generator;
    int32_t number = 1000;
    for (auto _ : state) {
        const Molecule m
            = GenerateMoleculeFromSeed(generator, kNotSetUpSeedOffset + number, MoleculeParameters {});
        benchmark::DoNotOptimize(m.siteCount);
        number = number == 9999 ? 1000 : number + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateMolecule);

// The floor under the whole answer key: the 9000 students' molecules alone,
// generated as BM_AnswerKeyAllStudents generates them. The two side by side
// show what the map text adds.
void BM_MoleculesAllStudents(benchmark::State& state) {
    for (auto _ : state) {
        LaggedGenerator generator;
        int64_t sites = 0;
        for (int32_t number = 1000; number <= 9999; ++number) {
            const Molecule m
                = GenerateMoleculeFromSeed(generator, kNotSetUpSeedOffset + number, MoleculeParameters {});
            sites += m.siteCount;
        }
        benchmark::DoNotOptimize(sites);
    }
    state.SetItemsProcessed(state.iterations() * 9000);
}
BENCHMARK(BM_MoleculesAllStudents)->Unit(benchmark::kMillisecond);

// The command line hands its answers on in pieces of about this size.
constexpr std::size_t kWriteChunk = 1 << 16;

// Every student's block as teacher answers mode writes it, all twelve enzymes
// shown, handed to the file in pieces of about kWriteChunk bytes, as the
// command line writes its answers.
void BM_AnswerKeyAllStudents(benchmark::State& state) {
    std::FILE* sink = std::tmpfile();
    std::string text;
    text.reserve(kWriteChunk + 4096);
    int64_t written = 0;
    auto write = [&] {
        if (sink != nullptr) std::fwrite(text.data(), 1, text.size(), sink);
        written += static_cast<int64_t>(text.size());
        text.clear();
    };
    for (auto _ : state) {
        if (sink != nullptr) std::rewind(sink);
        LaggedGenerator generator;
        for (int32_t number = 1000; number <= 9999; ++number) {
            const Molecule m
                = GenerateMoleculeFromSeed(generator, kNotSetUpSeedOffset + number, MoleculeParameters {});
            MapSettings settings;
            settings.shownEnzymes.fill(true);
            AppendTeacherAnswers(text, m, settings, { false, "", number });
            if (text.size() >= kWriteChunk) write();
        }
        write();
        if (sink != nullptr) std::fflush(sink);
    }
    if (sink != nullptr) std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * 9000);
    state.SetBytesProcessed(written);
}
BENCHMARK(BM_AnswerKeyAllStudents)->Unit(benchmark::kMillisecond);

} // namespace
