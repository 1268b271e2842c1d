// The words assistive technology reads for the gel on the bench, set each
// time it is drawn again, from what was drawn.

#include "controller/workbench/bench_description.h"

#include "controller/bench/current_gel.h"
#include "core/graphics/picture_descriptions.h"
#include "facade/facade.h"

#include <algorithm>

namespace bandex {

void DescribeBenchPicture(std::span<const TrackBands> bands) {
    const GelState& gel = CurrentGel();
    GelDescription description;
    description.present = !gel.noGel;
    description.run = gel.gelRun || !bands.empty();
    description.gelNumber = gel.gelCount;
    if (description.present)
        for (int32_t t = 1; t <= std::min(gel.trackCount, kLaneCount); ++t) {
            TrackDescription track;
            const auto lane = static_cast<std::size_t>(t);
            track.loaded = gel.lanes[lane].loaded;
            track.contents = gel.lanes[lane].dnaName + " " + gel.lanes[lane].enzymeLabel;
            if (lane - 1 < bands.size()) track.bands = bands[lane - 1];
            description.tracks.push_back(track);
        }
    SetControlDescription(window::kMain, control::main_window::kBenchPicture, DescribeGel(description));
}

} // namespace bandex
