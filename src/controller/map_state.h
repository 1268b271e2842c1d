#pragma once

// The restriction map's settings (which enzymes, which origin, mirrored or
// not, the size unit, whether its window is open) and what its last drawing
// found. One record for the whole run: the Answers menu changes the settings
// and redraws, the answers file reads the result.

#include "core/graphics/map_settings.h"

namespace bandex {

struct MapState {
    MapSettings settings;
    MapResult result;
};

MapState& CurrentMap();

} // namespace bandex
