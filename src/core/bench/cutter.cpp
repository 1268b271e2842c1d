/*
 * Works out the cutter's geometry in main-window coordinates and decides what a cut may take.
 * CutterRectAt places the cutter, BandHitRect turns a band into a one-pixel-wide column across its
 * lane, and CutterOverlapHeight intersects the two. CheckCutter runs these over every band of the
 * loaded lanes to fill a CutterCheck. ActivateCutterMessage then picks the message from that
 * check.
 */
#include "core/bench/cutter.h"

#include "core/bench/gel_run.h"
#include "core/numbers/messages.h"
#include "core/types/rect_geometry.h"

#include <algorithm>

namespace bandex {

Rect CutterRectAt(int32_t left, int32_t top, const CutterImages& images) {
    // Rect takes top, left, bottom, right: the tall cutter at left 5, top 10 gives {10, 5, 41,
    // 17}.
    return { top, left, top + images.cutterHeight, left + images.cutterWidth };
}

Point HoleMarkPlace(const Rect& cutter, const GelGeometry& geometry) {
    // With the cutter's left at 100 and an originX of 40, the mark goes to x 79, one pixel below
    // the cutter's top.
    return { cutter.left + 19 - geometry.originX, cutter.top + 1 };
}

Rect BandHitRect(const GelGeometry& geometry, int32_t lane, int32_t bandDistance) {
    // A lane outside 1..kLaneCount reads the nearest end slot; the band's column begins at the
    // slot's right edge plus its distance, so a slot ending at 30 and a distance of 50 give the
    // column 80..81.
    const Rect& slot = geometry.slotRects[static_cast<std::size_t>(std::clamp(lane, 1, kLaneCount))];
    const int32_t left = slot.right + bandDistance;
    return { slot.top, left, slot.top + geometry.laneWidth, left + 1 };
}

std::optional<int32_t> CutterOverlapHeight(const Rect& cutter, const Rect& band) {
    const std::optional<Rect> overlap = IntersectRect(cutter, band);
    if (!overlap) return std::nullopt;
    return overlap->bottom - overlap->top;
}

CutterCheck CheckCutter(
    const Rect& cutter, const LaneTable& lanes, const GelGeometry& geometry, int32_t trackCount) {
    CutterCheck check;
    int32_t lastLaneHit = 0;
    int32_t lastLaneWithCuttableHit = 0;
    // Lanes past kLaneCount are never read, even when trackCount is larger.
    for (int32_t i = 1; i <= std::min(trackCount, kLaneCount); ++i) {
        const Lane& lane = lanes[static_cast<std::size_t>(i)];
        if (!lane.loaded) continue; // a lane keeps its bands from earlier gels until it is loaded again
        for (const Fragment& fragment : lane.fragments) {
            if (!OnGel(fragment.bandDistance)) continue;
            const std::optional<int32_t> height
                = CutterOverlapHeight(cutter, BandHitRect(geometry, i, fragment.bandDistance));
            if (!height) continue;
            lastLaneHit = i;
            if (lane.marker) check.markerHit = true;
            // The partial test comes before the cuttable one, so a band of a partial lane never
            // clears nothingCuttable or sets tooLittle.
            if (lane.partial) {
                check.partialHit = true;
            } else if (fragment.cuttable) {
                lastLaneWithCuttableHit = i;
                check.nothingCuttable = false;
                // One thin overlap is enough to set tooLittle, even when another cuttable band
                // lies fully under the cutter.
                if (*height < geometry.bandHitHeight) check.tooLittle = true;
            }
        }
    }
    // The cutter may reach into the next lane by a few pixels; a band there
    // that was cut before must not take the cut away from the band it covers.
    check.selectedLane = lastLaneWithCuttableHit != 0 ? lastLaneWithCuttableHit : lastLaneHit;
    return check;
}

int32_t ActivateCutterMessage(bool noCutYet, bool cutterMoved, const CutterCheck& check) {
    if (noCutYet || !cutterMoved) return message::kMoveCutterOverFragment;
    // kNotEnoughDna is returned only when a cuttable band is under the cutter and too little of it
    // is covered.
    if (check.nothingCuttable || !check.tooLittle) return message::kNoDnaThere;
    return message::kNotEnoughDna;
}

} // namespace bandex
