#pragma once

// The restriction map's settings (which enzymes, which origin, mirrored or
// not, the size unit, whether its window is open) and what its last drawing
// found. One record for the whole run: the Answers menu changes the settings
// and redraws, the answers file reads the result.

#include "core/files/map_text.h"
#include "core/graphics/map_layout.h"
#include "core/graphics/map_settings.h"

namespace bandex {

struct MapState {
    MapSettings settings;
    MapResult result;
    MapLayout layout; // the last drawing, as on the screen (drawn again for export)
    MapHeading heading; // whose map that drawing is
};

MapState& CurrentMap();

// Whose map the session's molecule gives: the trial sequence, or the student
// (with the name when one was typed); with the answers file's captions from
// the indexed strings in force.
MapTextHeader MapOwnerOfSession();

} // namespace bandex
