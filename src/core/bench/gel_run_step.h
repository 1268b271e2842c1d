#pragma once

// One run of the gel over the loaded lanes: the sizes as they run, every
// fragment's band distance and cuttable mark, and the bands to draw.

#include "core/bench/gel_state.h"
#include "core/bench/molecule.h"
#include "core/graphics/gel_drawing.h"

#include <cstdint>
#include <vector>

namespace bandex {

// Prepares and runs lanes 1..track count that hold DNA, in order; returns
// the bands to draw per track (entry 0 is track 1, empty for empty tracks):
// the distinct distances on the gel, since bands at one distance in one lane
// cover the same pixels (a partial digest has hundreds of fragments but at
// most 358 places to show them).
std::vector<TrackBands> RunLoadedLanes(
    GelState& gel, const Molecule& molecule, int64_t rateFactor, int64_t timeVoltage);

// The bands the run drew, for each track (tracks[0] is track 1), from the
// lanes as the run left them: what the bench shows until the next gel.
std::vector<TrackBands> BandsOnGel(const GelState& gel);

} // namespace bandex
