/*
 * Draws the gel cutter and the mark of a cut-out hole with the drawing primitives. Colours pass
 * through the draw state as 16-bit triples, which turn back into the same bytes.
 */
#include "core/graphics/cutter_drawing.h"

#include "core/graphics/drawing_primitives.h"

namespace bandex {
namespace {

constexpr Rgb kWaitingGrey { 112, 112, 112 };
constexpr Rgb kReadyGreen { 0, 150, 0 };
constexpr Rgb kBlockedRed { 210, 0, 0 };
constexpr Rgb kHoleOutline { 64, 64, 64 };
constexpr Rgb kHoleGap { 214, 214, 214 };

void UseColour(Drawing& drawing, Rgb colour) {
    SetDrawRgb(drawing, TripleFromRgb(colour));
}

Rect Inset(const Rect& r, int32_t by) {
    return { r.top + by, r.left + by, r.bottom - by, r.right - by };
}

} // namespace

Rgb CutterCueColour(CutterCue cue) {
    switch (cue) {
    case CutterCue::Ready:
        return kReadyGreen;
    case CutterCue::Blocked:
        return kBlockedRed;
    case CutterCue::Waiting:
        // Waiting, and any value outside the three, is grey.
        break;
    }
    return kWaitingGrey;
}

void DrawCutter(Drawing& drawing, const Rect& cutter, CutterCue cue) {
    SetPenWidth(drawing, 1);
    // Clearing to white first leaves a white ring at inset 1, between the black edge and the cue
    // frame at insets 2 and 3.
    ClearRect(drawing, cutter);
    UseColour(drawing, kCutterOutline);
    DrawRectOutline(drawing, cutter);
    UseColour(drawing, CutterCueColour(cue));
    DrawRectOutline(drawing, Inset(cutter, 2));
    DrawRectOutline(drawing, Inset(cutter, 3));
    if (cue != CutterCue::Blocked) return;
    // A zigzag down the window says "not here" whatever the colours of the gel.
    const Rect window = Inset(cutter, 4);
    const int32_t right = window.right - 1;
    PenMoveTo(drawing, window.left, window.top);
    bool atLeft = true;
    // Each step goes down by the window's width less one and across to the other side. With left 4
    // and right 15 the pen runs from (4, top) to (15, top + 11) to (4, top + 22), while each point
    // stays above the bottom.
    for (int32_t y = window.top + (right - window.left); y < window.bottom; y += right - window.left) {
        atLeft = !atLeft;
        PenLineTo(drawing, atLeft ? window.left : right, y);
    }
}

void DrawHoleMark(Drawing& drawing, const Rect& hole) {
    SetPenWidth(drawing, 1);
    UseColour(drawing, kHoleGap);
    // The outline is drawn after the fill so that it stays on top at the edge.
    DrawRectFilled(drawing, hole, kSolidFill);
    UseColour(drawing, kHoleOutline);
    DrawRectOutline(drawing, hole);
}

} // namespace bandex
