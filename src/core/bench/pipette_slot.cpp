/*
 * Finds the empty slot under the pipette tip on the current gel, and moves a point one pixel for
 * arrow-key placing.
 */
#include "core/bench/pipette_slot.h"

#include "core/numbers/codes.h"
#include "core/types/rect_geometry.h"

namespace bandex {

SlotTestResult SlotUnderTipOf(Point tip, const GelState& gel) {
    SlotTestResult result;
    result.offGel = !PointInRect(tip, GelArea(gel.geometry));
    for (int32_t i = 1; i <= gel.trackCount && i <= kLaneCount; ++i) {
        const auto track = static_cast<std::size_t>(i);
        Rect grown = gel.geometry.slotRects[track];
        // A negative shrink grows the rectangle by 2 pixels on each side.
        ShrinkRect(grown, -2, -2);
        // There is no break, so when grown slots overlap, a later track overwrites an earlier one.
        if (PointInRect(tip, grown) && !gel.lanes[track].loaded) result.slotUnderTip = i;
    }
    return result;
}

Point NudgedByArrowKey(Point topLeft, int32_t code) {
    if (code == kKeyLeft) --topLeft.h;
    if (code == kKeyRight) ++topLeft.h;
    if (code == kKeyUp) --topLeft.v;
    if (code == kKeyDown) ++topLeft.v;
    return topLeft;
}

} // namespace bandex
