#pragma once

// The pictures Bandex draws, told in words for assistive technology: the gel
// on the bench with what each track holds and where its bands ran, a
// photograph's bands, and the sites and fragments of the restriction map.

#include "core/bench/molecule.h"
#include "core/graphics/map_settings.h"
#include "core/graphics/photo_store.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bandex {

struct TrackDescription {
    bool loaded = false;
    std::string contents; // the DNA and the enzymes, e.g. "Whole DNA  EcoRI (P)"
    std::vector<int32_t> bands; // distances from the slot in pixels, once the gel has run
};

struct GelDescription {
    bool present = false; // a gel lies on the bench
    bool run = false;
    int32_t gelNumber = 0;
    std::vector<TrackDescription> tracks; // tracks 1..n
};

// "Gel 2, 5 tracks, run. Track 1: Whole DNA EcoRI; bands at 120, 200. Track 2: empty. ..."
std::string DescribeGel(const GelDescription& gel);

// "Photograph of gel 2, 5 tracks. Track 1: bands at 120, 200. Track 2: no DNA. ..."
std::string DescribePhoto(const Photo& photo);

// "Circular map, 12000 base pairs. Sites: EcoRI at 1200, BamHI at 4000.
// Fragments: 2800, 9200." The sites are those of the shown enzymes, in
// position order; the fragments as the last drawing found them.
std::string DescribeMap(const Molecule& molecule, const MapSettings& settings, const MapResult& result);

} // namespace bandex
