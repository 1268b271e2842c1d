/*
 * Keeps the one bench record of the run and draws molecules for it. DrawMolecule works on a copy
 * of the bench's generator: it reads the seed offset and four molecule parameters through indexed
 * numbers, lets ChooseMoleculeSeed pick the seed and trial number, and generates the molecule.
 * KeepMolecule then commits that draw to the session and the bench, so a caller can inspect a
 * molecule before anything changes. GenerateMolecule does both in turn for the session's identity
 * and the current gel count.
 */
#include "controller/bench/bench_state.h"

#include "controller/bench/current_gel.h"
#include "controller/common/indexed_number.h"
#include "controller/common/session.h"
#include "core/bench/molecule_generation.h"
#include "core/numbers/parameters.h"
#include "facade/facade.h"

#include <chrono>

namespace bandex {
namespace {

// Steady-clock milliseconds, cut to 32 bits so they wrap. They only feed TrialNumberFromTicks,
// which turns them into sixtieths modulo 32767; for example, 1000 ms gives 60.
uint32_t TickMilliseconds() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ms.count());
}

} // namespace

BenchState& CurrentBench() {
    // Built on the first call and shared by every later caller.
    static BenchState state;
    return state;
}

MoleculeDraw DrawMolecule(int32_t studentNumber, bool trial, int32_t trialNumber, int32_t gelCount) {
    MoleculeDraw draw;
    // A copy, so the bench's own generator stays as it is until KeepMolecule moves this one in.
    draw.generator = CurrentBench().generator;
    // The seed offset is read as the long kind; the four parameters below are read as the short
    // kind.
    draw.seedOffset = ReadIndexedNumber(parameter::kGroup, parameter::kPasswordHash, kLongKind);
    const SeedChoice choice = ChooseMoleculeSeed(
        draw.seedOffset, studentNumber, trial, gelCount, trialNumber, TickMilliseconds());
    // Outside a trial, or once a gel is poured, this is the trial number passed in; otherwise it
    // is newly drawn from the clock.
    draw.trialNumber = choice.trialNumber;

    MoleculeParameters parameters;
    parameters.lengthKb = ReadIndexedNumber(parameter::kGroup, parameter::kSequenceLength, kShortKind);
    parameters.minSiteSpacing = ReadIndexedNumber(parameter::kGroup, parameter::kSiteSpacing, kShortKind);
    parameters.circularPercent
        = ReadIndexedNumber(parameter::kGroup, parameter::kCircularPercent, kShortKind);
    parameters.runVariability = ReadIndexedNumber(parameter::kGroup, parameter::kRunVariability, kShortKind);
    draw.molecule = GenerateMoleculeFromSeed(draw.generator, choice.seed, parameters);
    return draw;
}

void KeepMolecule(MoleculeDraw draw) {
    auto& bench = CurrentBench();
    Session().SeedOffset = draw.seedOffset;
    Session().TrialNumber = draw.trialNumber;
    bench.generator = std::move(draw.generator);
    bench.molecule = std::move(draw.molecule);
    // Must follow the molecule's move, since the whole-DNA sample is built from bench.molecule.
    bench.samples.samples[0] = WholeDnaSample(bench.molecule);
}

void GenerateMolecule() {
    const auto& session = Session();
    KeepMolecule(
        DrawMolecule(session.StudentNumber, session.TrialMode, session.TrialNumber, CurrentGel().gelCount));
}

} // namespace bandex
