#pragma once

// What the restriction map shows and what its last drawing found, shared by
// the map drawing and the map text of the answers file.

#include "core/bench/enzymes.h"
#include "core/types/shared_types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bandex {

struct MapSettings {
    std::array<bool, kEnzymeCount> shownEnzymes {}; // in enzyme order
    int32_t apexEnzyme = 0; // enzyme put at 12 o'clock; 0 = not chosen
    int32_t defaultApex = 1; // the lowest-numbered shown enzyme
    int32_t apexOccurrence = 0; // which site of the apex enzyme is the origin (1 = its first)
    bool advanceOrigin = false; // the next drawing moves to the apex enzyme's next site
    int32_t mirror = 1; // +1 normal, -1 mirrored
    int32_t sizeDecimals = 0; // 0: base pairs; 1 or 2: kilobase pairs with that many decimals
    bool mapWindowOpen = false;
};

struct MapResult {
    int32_t originSite = 0; // index in the site table of the site at 12 o'clock
    int32_t shownSiteCount = 0;
    // Circular: [0] wraps from the last shown site to the first, [k] lies between
    // shown sites k and k + 1. Linear: [0] from the left end, [count] to the right end.
    std::vector<int32_t> fragmentSizes;
    // The rectangles of the last four labels drawn, newest first; all zero
    // where fewer were drawn.
    std::array<Rect, 4> labelHistory {};
};

} // namespace bandex
