/*
 * Computes where a gel and its slots lie, from the geometry's origin and a track count; HasSlot
 * and GelArea read the result.
 */
#include "core/graphics/gel_geometry.h"

#include <cstddef>

namespace bandex {

void LayOutGel(GelGeometry& geometry, int32_t trackCount) {
    const int32_t x = geometry.originX, y = geometry.originY;
    geometry.frame = { y, x, y + 190, x + 400 };
    ShrinkRect(geometry.frame, 2, 2);
    geometry.innerFrame = { geometry.frame.top + 1, geometry.frame.left - 1, geometry.frame.bottom + 1,
        geometry.frame.right - 1 };
    ShrinkRect(geometry.innerFrame, 1, 1);
    // With 5 tracks, lanes are 28 pixels wide and bandHitHeight is 0.8 * 28 + 0.5 = 22.9,
    // truncated to 22; zero tracks give width 0.
    geometry.laneWidth = trackCount > 0 ? 140 / trackCount : 0;
    geometry.bandHitHeight = static_cast<int32_t>(0.8 * geometry.laneWidth + 0.5);
    geometry.slotRects = {};
    // Tracks above 7 get no slot, because slotRects has 8 entries and index 0 is unused.
    for (int32_t e = 1; e <= trackCount && e < static_cast<int32_t>(geometry.slotRects.size()); ++e) {
        Rect slot;
        // Successive slots are laneWidth + 12 - trackCount pixels apart: 35 pixels for 5 tracks.
        slot.top = geometry.frame.top + 8 + (e - 1) * (geometry.laneWidth + 12 - trackCount);
        slot.left = geometry.frame.left + 18;
        slot.bottom = slot.top + geometry.laneWidth;
        slot.right = slot.left + 6;
        ShrinkRect(slot, 1, 1);
        geometry.slotRects[e] = slot;
    }
}

bool HasSlot(const GelGeometry& geometry, int32_t track) {
    return track >= 1 && track < static_cast<int32_t>(geometry.slotRects.size())
        && geometry.slotRects[static_cast<std::size_t>(track)] != Rect {};
}

Rect GelArea(const GelGeometry& geometry) {
    return { geometry.originY, geometry.originX, geometry.originY + 190, geometry.originX + 400 };
}

} // namespace bandex
