/*
 * Runs the gel over lanes 1..track count, preparing and running each loaded lane in order. It then
 * hands back the bands to draw for each track. BandsOnGel only reads the lanes, so the same bands
 * can be rebuilt later from the lanes the run left behind.
 */
#include "core/bench/gel_run_step.h"

#include "core/bench/gel_run.h"

#include <algorithm>

namespace bandex {

std::vector<TrackBands> RunLoadedLanes(
    GelState& gel, const Molecule& molecule, int64_t rateFactor, int64_t timeVoltage) {
    // The track count is limited to 0..kLaneCount, so no slot of the lane table past the last lane
    // is read.
    const int32_t tracks = std::clamp(gel.trackCount, 0, kLaneCount);
    for (int32_t i = 1; i <= tracks; ++i) {
        Lane& lane = gel.lanes[static_cast<size_t>(i)];
        if (!lane.loaded) continue;
        PrepareLaneForRun(lane, molecule);
        RunLane(lane, rateFactor, timeVoltage);
    }
    return BandsOnGel(gel);
}

std::vector<TrackBands> BandsOnGel(const GelState& gel) {
    const int32_t tracks = std::clamp(gel.trackCount, 0, kLaneCount);
    // There is one entry per track, and an unloaded track keeps its empty entry.
    std::vector<TrackBands> bands(static_cast<size_t>(tracks));
    for (int32_t i = 1; i <= tracks; ++i) {
        const Lane& lane = gel.lanes[static_cast<size_t>(i)];
        if (!lane.loaded) continue;
        TrackBands drawn = BandDistancesOf(lane);
        // Off-gel bands are dropped, then the rest are sorted and made unique: {120, 400, 80, 120}
        // becomes {80, 120}.
        std::erase_if(drawn, [](int32_t d) { return !OnGel(d); });
        std::sort(drawn.begin(), drawn.end());
        drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
        // Track i goes in entry i - 1.
        bands[i - 1] = std::move(drawn);
    }
    return bands;
}

} // namespace bandex
