#pragma once

// Building the molecule from a seed and the exercise parameters 1..4, with
// the exact draw order of the program's generator, and choosing that seed.

#include "core/bench/lagged_generator.h"
#include "core/bench/molecule.h"

#include <cstdint>

namespace bandex {

// Exercise parameters 1..4 as the set-up store holds them (parameter 1 in kb).
struct MoleculeParameters {
    int32_t lengthKb = 12; // P1, sequence length (bottom of range)
    int32_t minSiteSpacing = 50; // P2, minimum bases between sites
    int32_t circularPercent = 50; // P3, probability of a circular sequence
    int32_t runVariability = 0; // P4, variability between gel runs in percent
};

// Hand-edited stores could hold any number; P1 is kept in 0..kMaxLengthKb so
// that the length stays positive and inside 32 bits.
constexpr int32_t kMaxLengthKb = 1000;

// A site that finds no free place after this many draws is given up, together
// with the enzyme's remaining sites; generation goes on with the next enzyme.
constexpr int32_t kMaxPlacementAttempts = 10000;

// Seeds the generator with seed and builds the molecule; the generator then
// continues from the molecule's draws.
Molecule GenerateMoleculeFromSeed(
    LaggedGenerator& generator, int32_t seed, const MoleculeParameters& parameters);

// The same with a generator of its own.
Molecule GenerateMoleculeFromSeed(int32_t seed, const MoleculeParameters& parameters);

// round(r / 32768 * percent) with halves to even: the molecule's and the run's
// variability share for a draw r.
int32_t VariabilityShare(int32_t draw, int32_t percent);

// Trial numbers run from 0 to 32766 but leave out the students' own numbers
// (1000..9999): a trial seeds the molecule as a student's number does, so a
// trial on a student's number would show that student's true map.
constexpr int32_t kHighestTrialNumber = 32766;
constexpr int32_t kFirstNumberAfterStudents = 10000;
bool IsTrialNumber(int32_t number);

// A trial number from the clock: the sixtieths of a second of an unsigned
// millisecond tick count, trunc(ticks / 1000 * 60), counted round the trial
// numbers in order (0..999, then 10000..32766), so each is equally likely.
int32_t TrialNumberFromTicks(uint32_t tickMilliseconds);

struct SeedChoice {
    int32_t seed = 0;
    int32_t trialNumber = 0; // the trial number now in force (unchanged outside a trial)
};

// Seed offset + student number, or in a trial seed offset + trial number, a new
// trial number being drawn from the tick count while no gel has been poured.
SeedChoice ChooseMoleculeSeed(int32_t seedOffset, int32_t studentNumber, bool trial, int32_t gelCount,
    int32_t savedTrialNumber, uint32_t tickMilliseconds);

} // namespace bandex
