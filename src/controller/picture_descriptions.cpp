// The words assistive technology reads for the pictures the program draws:
// each is set when its picture is drawn again, from what was drawn.

#include "controller/picture_descriptions.h"

#include "controller/bench_state.h"
#include "controller/commands.h"
#include "controller/current_gel.h"
#include "controller/map_state.h"
#include "controller/session.h"
#include "core/graphics/picture_descriptions.h"
#include "facade/facade.h"

#include <algorithm>

namespace bandex {

// Builds a description of the current gel, one entry per track, and gives its text to the bench
// picture's control.
void DescribeBenchPicture(std::span<const TrackBands> bands) {
    const GelState& gel = CurrentGel();
    GelDescription description;
    description.present = !gel.noGel;
    // A gel counts as run once its flag is set, or as soon as any bands are passed in.
    description.run = gel.gelRun || !bands.empty();
    description.gelNumber = gel.gelCount;
    if (description.present)
        for (int32_t t = 1; t <= std::min(gel.trackCount, kLaneCount); ++t) {
            TrackDescription track;
            const auto lane = static_cast<std::size_t>(t);
            track.loaded = gel.lanes[lane].loaded;
            track.contents = gel.lanes[lane].dnaName + " " + gel.lanes[lane].enzymeLabel;
            // `bands` counts from zero, so track t reads entry t-1. A track past its end, as with
            // an empty span before a run, gets no bands.
            if (lane - 1 < bands.size()) track.bands = bands[lane - 1];
            description.tracks.push_back(track);
        }
    SetControlDescription(window::kMain, control::main_window::kBenchPicture, DescribeGel(description));
}

void DescribePhotoPicture(const Photo& photo) {
    SetControlDescription(window::kPhotograph, control::photograph::kPhoto, DescribePhoto(photo));
}

void DescribeMapPicture() {
    const MapState& map = CurrentMap();
    SetControlDescription(
        window::kMap, control::map::kPicture, DescribeMap(CurrentBench().molecule, map.settings, map.result));
}

} // namespace bandex
