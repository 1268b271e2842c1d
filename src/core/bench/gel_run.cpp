/*
 * Works out how far bands travel in one run. RateFactor combines the run's and the molecule's
 * variability, PrepareLaneForRun turns the fragment sizes into the sizes they run as, and RunLane
 * uses BandDistance to give each fragment its distance and cuttable mark. The preparing step must
 * come before RunLane and happen only once per run, since it adds to sizes and appends a fragment.
 */
#include "core/bench/gel_run.h"

#include <cmath>
#include <limits>

namespace bandex {

int32_t BandDistance(int32_t size, int64_t rateFactor, int64_t timeVoltage) {
    if (size <= 0) return kSmallestDistance;
    const long double k = static_cast<long double>(rateFactor);
    const long double a = k * 791.543072L / 100.0L;
    const long double b = k * 81.4490794L / 100.0L;
    // With k 100, size 1000 and 6000 time-voltage: 791.543 - 81.449 × 6.9078 ≈ 228.9, truncated to
    // 228, which is on the gel.
    const long double d = std::trunc(
        (a - b * std::log(static_cast<long double>(size))) * static_cast<long double>(timeVoltage) / 6000.0L);
    // A NaN fails every comparison, so the negated test sends it to the smallest distance.
    if (!(d > 1.0L)) return kSmallestDistance; // also catches a value that is not a number
    if (d >= static_cast<long double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(d);
}

int64_t RateFactor(int32_t runVariability, int32_t moleculeVariability) {
    return 100 + static_cast<int64_t>(runVariability) + moleculeVariability;
}

void PrepareLaneForRun(Lane& lane, const Molecule& molecule) {
    if (lane.marker) return;
    // Only the first fragment, the uncut circle, is given the circular shift.
    if (lane.uncutCircular && !lane.fragments.empty()) lane.fragments[0].size += molecule.circularShift;
    if (lane.partial && molecule.circular)
        lane.fragments.push_back({ 0, 0, molecule.length + molecule.circularShift, 0, false });
}

void RunLane(Lane& lane, int64_t rateFactor, int64_t timeVoltage) {
    for (std::size_t j = 0; j < lane.fragments.size(); ++j) {
        Fragment& f = lane.fragments[j];
        // The mark is cleared first, so a fragment whose size is not positive stays uncuttable and
        // keeps its earlier bandDistance.
        f.cuttable = false;
        if (f.size <= 0) continue;
        f.bandDistance = BandDistance(f.size, rateFactor, timeVoltage);
        // Cuttable only when on the gel, in a lane that is not partial, and among the lane's first
        // kMaxCuttableFragments (100) fragments.
        f.cuttable = OnGel(f.bandDistance) && !lane.partial && j < kMaxCuttableFragments;
    }
}

} // namespace bandex
