/*
 * Holds the workbench record for the run and rebuilds its molecule. GenerateMolecule has
 * ChooseMoleculeSeed turn the session's numbers, the gel count and a millisecond tick into a seed.
 * It keeps the trial number returned, then draws the molecule from that seed with the bench's own
 * generator.
 */
#include "controller/bench_state.h"

#include "controller/indexed_number.h"
#include "controller/session.h"
#include "core/bench/molecule_generation.h"
#include "facade/facade.h"

#include <chrono>

namespace bandex {
namespace {

// Steady-clock milliseconds cut to 32 bits; the value wraps after 2^32 ms, about 49.7 days.
uint32_t TickMilliseconds() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ms.count());
}

} // namespace

BenchState& CurrentBench() {
    static BenchState state;
    return state;
}

void GenerateMolecule() {
    auto& session = Session();
    auto& bench = CurrentBench();
    session.SeedOffset = ReadIndexedNumber(kParameterGroup, 10, kLongKind);
    SeedChoice choice = ChooseMoleculeSeed(session.SeedOffset, session.StudentNumber, session.TrialMode,
        bench.gelCount, session.TrialNumber, TickMilliseconds());
    // Stored back, since the seed choice decides the trial number.
    session.TrialNumber = choice.trialNumber;

    MoleculeParameters parameters;
    parameters.lengthKb = ReadIndexedNumber(kParameterGroup, 1, kShortKind);
    parameters.minSiteSpacing = ReadIndexedNumber(kParameterGroup, 2, kShortKind);
    parameters.circularPercent = ReadIndexedNumber(kParameterGroup, 3, kShortKind);
    parameters.runVariability = ReadIndexedNumber(kParameterGroup, 4, kShortKind);
    bench.molecule = GenerateMoleculeFromSeed(bench.generator, choice.seed, parameters);
    bench.samples.samples[0] = WholeDnaSample(bench.molecule);
}

} // namespace bandex
