#include "core/bench/pipette_slot.h"

#include "core/types/rect_geometry.h"

namespace bandex {

SlotTestResult SlotUnderTipOf(Point tip, const GelGeometry& gel, const WorkbenchFlags& bench) {
    SlotTestResult result;
    result.offGel = !PointInRect(tip, GelArea(gel));
    for (int32_t i = 1; i <= bench.TrackCount && i <= 7; ++i) {
        Rect grown = gel.slotRects[i];
        ShrinkRect(grown, -2, -2);
        if (PointInRect(tip, grown) && !bench.LaneLoaded[i]) result.slotUnderTip = i;
    }
    return result;
}

} // namespace bandex
