// How fast molecules are generated, and how fast the answer key of a whole
// class (all 9000 student numbers) is generated and written in one process.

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

// Every student's block as teacher answers mode writes it, all twelve enzymes
// shown, into one buffer written with a single call.
void BM_AnswerKeyAllStudents(benchmark::State& state) {
    std::FILE* sink = std::tmpfile();
    std::string text;
    for (auto _ : state) {
        text.clear();
        LaggedGenerator generator;
        for (int32_t number = 1000; number <= 9999; ++number) {
            const Molecule m
                = GenerateMoleculeFromSeed(generator, kNotSetUpSeedOffset + number, MoleculeParameters {});
            MapSettings settings;
            settings.shownEnzymes.fill(true);
            AppendTeacherAnswers(text, m, settings, { false, "", number });
        }
        if (sink != nullptr) {
            std::rewind(sink);
            std::fwrite(text.data(), 1, text.size(), sink);
            std::fflush(sink);
        }
        benchmark::DoNotOptimize(text.data());
    }
    if (sink != nullptr) std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * 9000);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_AnswerKeyAllStudents)->Unit(benchmark::kMillisecond);

} // namespace
