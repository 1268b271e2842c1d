#include "core/bench/gel_run_step.h"

#include "core/bench/gel_run.h"

#include <algorithm>

namespace bandex {

std::vector<TrackBands> RunLoadedLanes(std::array<Lane, kLaneCount + 1>& lanes, const WorkbenchFlags& bench,
    const Molecule& molecule, int64_t rateFactor, int64_t timeVoltage) {
    const int32_t tracks = std::clamp(bench.TrackCount, 0, kLaneCount);
    for (int32_t i = 1; i <= tracks; ++i) {
        if (!bench.LaneLoaded[i]) continue;
        PrepareLaneForRun(lanes[i], molecule);
        RunLane(lanes[i], rateFactor, timeVoltage);
    }
    return BandsOnGel(lanes, bench);
}

std::vector<TrackBands> BandsOnGel(
    const std::array<Lane, kLaneCount + 1>& lanes, const WorkbenchFlags& bench) {
    const int32_t tracks = std::clamp(bench.TrackCount, 0, kLaneCount);
    std::vector<TrackBands> bands(static_cast<size_t>(tracks));
    for (int32_t i = 1; i <= tracks; ++i) {
        if (!bench.LaneLoaded[i]) continue;
        TrackBands drawn = BandDistancesOf(lanes[i]);
        std::erase_if(drawn, [](int32_t d) { return !OnGel(d); });
        std::sort(drawn.begin(), drawn.end());
        drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
        bands[i - 1] = std::move(drawn);
    }
    return bands;
}

} // namespace bandex
