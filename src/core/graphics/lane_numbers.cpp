/*
 * Draws a track number beside its slot in black 8-point text, leaving the caller's draw colour and
 * text size as they were.
 */
#include "core/graphics/lane_numbers.h"

#include "core/graphics/drawing_primitives.h"

#include <string>

namespace bandex {

namespace {
constexpr int32_t kBlackCode = 33;
} // namespace

PolyPoint LaneNumberPen(int32_t frameLeft, int32_t rowTop, int32_t rowBottom) {
    // A frame left edge of 30 and a row from 60 to 88 put the pen at (21, 81).
    return { frameLeft - kLaneNumberInset, (rowTop + rowBottom) / 2 + kLaneNumberDrop };
}

void DrawLaneNumber(Drawing& drawing, int32_t track, int32_t frameLeft, int32_t rowTop, int32_t rowBottom) {
    DrawState& state = drawing.state;
    const Rgb colour = state.drawColour;
    const int32_t size = state.textSize;
    const PolyPoint pen = LaneNumberPen(frameLeft, rowTop, rowBottom);
    SetDrawColour(drawing, kBlackCode);
    SetTextSizeCode(drawing, kLaneNumberSizeCode);
    PenMoveTo(drawing, pen.x, pen.y);
    DrawTextAtPen(drawing, std::to_string(track));
    // The saved colour and size are written back into the state directly rather than through a
    // setter.
    state.drawColour = colour;
    state.textSize = size;
}

} // namespace bandex
