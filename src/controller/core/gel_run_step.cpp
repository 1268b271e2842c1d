/*
 * Runs every loaded track through the gel in place and collects its band distances. Track i's
 * bands land at index i-1, and unloaded tracks keep a default entry. TrackCount is first clamped
 * to 0..kLaneCount.
 */
#include "controller/core/gel_run_step.h"

#include "bench/gel_run.h"

#include <algorithm>

namespace bandex {

std::vector<TrackBands> RunLoadedLanes(std::array<Lane, kLaneCount + 1>& lanes, const WorkbenchFlags& bench,
    const Molecule& molecule, int64_t rateFactor, int64_t timeVoltage) {
    const int32_t tracks = std::clamp(bench.TrackCount, 0, kLaneCount);
    std::vector<TrackBands> bands(static_cast<size_t>(tracks));
    for (int32_t i = 1; i <= tracks; ++i) {
        if (!bench.LaneLoaded[i]) continue;
        Lane& lane = lanes[i];
        PrepareLaneForRun(lane, molecule);
        RunLane(lane, rateFactor, timeVoltage);
        bands[i - 1] = BandDistancesOf(lane);
    }
    return bands;
}

} // namespace bandex
