#pragma once

// The gel cutter: a small image the student drags over a band of the run gel.
// Where it rests, which bands lie under it, and whether what lies there may be
// cut out. The commands around it read and write the facade; this is the
// geometry and the decisions they share.

#include "core/bench/samples.h"
#include "core/graphics/gel_geometry.h"
#include "core/numbers/controls.h"
#include "core/types/shared_types.h"

#include <cstdint>
#include <optional>

namespace bandex {

// The cutter waits here (main-window coordinates) after a run and after each cut.
constexpr int32_t kCutterHomeLeft = 5;
constexpr int32_t kCutterHomeTop = 10;

// The main-window images of the cutter and of the hole it leaves: a narrow
// gel's lanes are wide enough for the taller cutter.
struct CutterImages {
    int32_t cutterControl = 0;
    int32_t holeTemplate = 0;
    int32_t cutterWidth = 0;
    int32_t cutterHeight = 0;
    int32_t holeWidth = 0;
    int32_t holeHeight = 0;
};

constexpr CutterImages kTallCutter { control::main_window::kCutter, control::main_window::kHoleTemplate, 12,
    31, 14, 30 }; // gels of 4 or 5 tracks
constexpr CutterImages kShortCutter { control::main_window::kShortCutter,
    control::main_window::kShortHoleTemplate, 12, 25, 14, 26 }; // gels of 6 or 7 tracks

constexpr CutterImages CutterImagesFor(int32_t trackCount) {
    return trackCount < 6 ? kTallCutter : kShortCutter;
}

// The cutter's rectangle with its top-left corner at (left, top).
Rect CutterRectAt(int32_t left, int32_t top, const CutterImages& images);

// The place of a hole mark for a cut made with the cutter at `cutter`: one
// pixel below its top, and 19 pixels right of its left less the gel's origin.
Point HoleMarkPlace(const Rect& cutter, const GelGeometry& geometry);

// Where a band counts as hit: the full height of its lane, one pixel wide at
// its distance from the slot (the drawn band is two pixels wide).
Rect BandHitRect(const GelGeometry& geometry, int32_t lane, int32_t bandDistance);

// How many pixels of the band's height lie under the cutter; nothing when the
// two do not meet (the cutter's right and bottom edges are open, the band's closed).
std::optional<int32_t> CutterOverlapHeight(const Rect& cutter, const Rect& band);

// What lies under the cutter after a drag.
struct CutterCheck {
    int32_t selectedLane = 0; // the lane to cut from; 0 when no band is under the cutter
    bool nothingCuttable = true; // no cuttable band under the cutter
    bool tooLittle = false; // a cuttable band overlaps it by less than the band hit height
    bool markerHit = false; // a band of a marker lane is under it ("Can't cut out marker DNA")
    bool partialHit = false; // a band of a partial lane is under it (can't be cut either)

    bool CutOutAvailable() const { return !nothingCuttable && !tooLittle && !markerHit && !partialHit; }
};

// Looks at every band on the gel of loaded lanes 1..trackCount. The selected
// lane is the last lane with a cuttable band under the cutter, or, when there
// is none, the last lane with any band under it.
CutterCheck CheckCutter(
    const Rect& cutter, const LaneTable& lanes, const GelGeometry& geometry, int32_t trackCount);

// What the cutter's frame tells the student while it is moved: nothing under
// it yet, a band it may cut out, or a band it may not (too little of it under
// the cutter, a marker or partial lane, or a band cut before).
enum class CutterCue {
    Waiting,
    Ready,
    Blocked,
};

inline CutterCue CueOf(const CutterCheck& check) {
    if (check.CutOutAvailable()) return CutterCue::Ready;
    return check.selectedLane == 0 ? CutterCue::Waiting : CutterCue::Blocked;
}

// The information message of Activate gel cutter, an index of group 600:
// message::kMoveCutterOverFragment, kNoDnaThere or kNotEnoughDna.
int32_t ActivateCutterMessage(bool noCutYet, bool cutterMoved, const CutterCheck& check);

} // namespace bandex
