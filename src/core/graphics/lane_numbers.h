#pragma once

// Track numbers beside the slots, outside the gel's frame, so that a student
// can match each lane to the gel information without counting. Drawn black
// on the white outside the frame, on the live gel and on photographs alike.

#include "core/graphics/canvas.h"
#include "core/graphics/drawing_primitives.h"

#include <cstdint>

namespace bandex {

// Lane numbers are 8-point text (size code 10) in the picture's own font.
constexpr int32_t kLaneNumberSizeCode = 10;
// The number's left edge stands this far left of the frame's left edge.
constexpr int32_t kLaneNumberInset = 9;
// The pen (text bottom) lies this far below the middle of the row, which
// puts the middle of a digit on the middle of the slot.
constexpr int32_t kLaneNumberDrop = 7;

// Where track's number is drawn (the pen: left edge, text bottom) beside a
// row spanning rowTop..rowBottom, left of a frame whose left edge is frameLeft.
PolyPoint LaneNumberPen(int32_t frameLeft, int32_t rowTop, int32_t rowBottom);

// Draws the number in black; the draw colour and text size are left as they
// were, so text drawn afterwards (the gel number) looks as it always did.
void DrawLaneNumber(Drawing& drawing, int32_t track, int32_t frameLeft, int32_t rowTop, int32_t rowBottom);

} // namespace bandex
