#pragma once

// Where a gel lies on the bench: frame, slotRects, lane width. Shared by
// loading, running, cutting and photographing, which all compute slot and
// band positions from it. The track count it was laid out for and the gel's
// number are not kept here but in the gel's record (GelState), their one home.

#include "core/graphics/shrink_rect.h"
#include "core/types/shared_types.h"

#include <array>
#include <cstdint>

namespace bandex {

struct GelGeometry {
    int32_t originX = 20;
    int32_t originY = 52;
    Rect frame;
    Rect innerFrame;
    int32_t laneWidth = 0;
    int32_t bandHitHeight = 0;
    // slotRects[1..track count], as drawn ("slots" is taken by Qt); the others stay empty.
    std::array<Rect, 8> slotRects {};
};

// Fills frame, inner frame, lane width, band hit height and the slot
// rectangles for a gel of trackCount (4..7) tracks at the geometry's origin.
void LayOutGel(GelGeometry& geometry, int32_t trackCount);

// Whether track (1-based) has a slot in the layout.
bool HasSlot(const GelGeometry& geometry, int32_t track);

// The whole gel as the pipette test sees it: 400 by 190 pixels at the origin.
Rect GelArea(const GelGeometry& geometry);

} // namespace bandex
