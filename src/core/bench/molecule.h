#pragma once

// The student's unknown DNA molecule. It is never stored: the same seed and
// parameters always rebuild it identically. Sites are referred to everywhere
// by their index 0..N + 1 in the sorted site table; index 0 and N + 1 are the
// two ends (the origin of a circular molecule).

#include "core/bench/enzymes.h"

#include <array>
#include <cstdint>

namespace bandex {

constexpr int32_t kMaxSitesPerEnzyme = 16;
constexpr int32_t kMaxSites = kEnzymeCount * kMaxSitesPerEnzyme; // 192
constexpr int32_t kEnzymePositionRoom = 20;

struct Molecule {
    int32_t length = 0;
    bool circular = false;
    int32_t siteCount = 0; // N
    std::array<int32_t, kMaxSites + 2> sitePositions {}; // 0..N + 1, ascending; [0] = 0, [N + 1] = L
    std::array<int32_t, kMaxSites + 2> siteEnzymes {}; // enzyme 1..12 of sites 1..N; 0 at the ends
    std::array<int32_t, kEnzymeCount + 1> sitesPerEnzyme {}; // entries 1..12
    // Positions of each enzyme's sites in the order they were drawn (unsorted).
    std::array<std::array<int32_t, kEnzymePositionRoom>, kEnzymeCount + 1> positionsPerEnzyme {};
    int32_t circularShift = 1000; // +1000 or -1000: how an uncut circle runs on a gel
    int32_t moleculeVariability = 0; // percent, the molecule's share of the run-rate variability
};

} // namespace bandex
