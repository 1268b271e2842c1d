#pragma once

// How far each band travels when a gel runs: the bigger the fragment the
// shorter its way (linearly in the logarithm of its size), and the longer or
// hotter the run, or the faster the gel, the further every band goes.

#include "core/bench/molecule.h"
#include "core/bench/samples.h"

#include <cstdint>

namespace bandex {

constexpr int32_t kReferenceTimeVoltage = 6000; // 60 minutes at 100 volts
constexpr int32_t kGelLength = 360; // pixels; bands at 360 or more ran off the gel
constexpr int32_t kSmallestDistance = 2;
constexpr int32_t kMaxCuttableFragments = 100;

// trunc((A - B ln size) * timeVoltage / 6000) with A = k * 791.543072 / 100 and
// B = k * 81.4490794 / 100, in extended precision; 1 or less (and a size that
// is not positive) gives 2. A distance beyond 32 bits is held at the largest value.
int32_t BandDistance(int32_t size, int64_t rateFactor, int64_t timeVoltage);

// 100 + run variability + molecule variability.
int64_t RateFactor(int32_t runVariability, int32_t moleculeVariability);

// Sizes as they run: an uncut circle runs like a linear molecule of its size
// + the circular shift, and a circular partial lane gains one fragment of
// L + shift for the circles the partial digest left uncut. Marker lanes are
// left as they are. Call once per run.
void PrepareLaneForRun(Lane& lane, const Molecule& molecule);

// Band distance and cuttable mark of every fragment of a prepared lane.
void RunLane(Lane& lane, int64_t rateFactor, int64_t timeVoltage);

constexpr bool OnGel(int32_t distance) {
    return distance < kGelLength;
}

} // namespace bandex
