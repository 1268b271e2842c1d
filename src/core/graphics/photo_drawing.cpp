/*
 * Draws the photo window's two pictures through the drawing primitives. All row geometry comes
 * from one chain: LaneWidthOf splits 140 pixels among the tracks, PhotoRowPitch adds a gap that
 * shrinks as the track count grows, and PhotoRowTop and PhotoBandRect stack the rows from y 30.
 * That lets DrawPhoto's slot lines, lane numbers and bands share one layout. DrawRuler reads its
 * place from the selected target's control rectangle and wraps its drawing between BeginImage and
 * EndImage.
 */
#include "core/graphics/photo_drawing.h"

#include "core/bench/gel_run.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/lane_numbers.h"

#include <algorithm>
#include <string>

namespace bandex {
namespace {

constexpr int32_t kBlackCode = 33;
constexpr int32_t kFirstRowTop = 30;
constexpr int32_t kSlotLineX = 40;
constexpr int32_t kBandOriginX = 45; // the live gel's slot edge in window x
constexpr int32_t kBandWidth = 2;

// Zero tracks give width 0 instead of dividing by zero. The division is integral, so 6 tracks give
// 23.
int32_t LaneWidthOf(int32_t trackCount) {
    return trackCount > 0 ? 140 / trackCount : 0;
}

void Line(Drawing& drawing, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    PenMoveTo(drawing, x1, y1);
    PenLineTo(drawing, x2, y2);
}

} // namespace

int32_t PhotoRowPitch(int32_t trackCount) {
    // Example: 5 tracks give 28 + 12 - 5 = 35.
    return LaneWidthOf(trackCount) + 12 - trackCount;
}

int32_t PhotoRowTop(int32_t trackCount, int32_t track) {
    return kFirstRowTop + (track - 1) * PhotoRowPitch(trackCount);
}

// Example: distance 100 in row 2 of 5 tracks gives top 65, left 145, bottom 93, right 147 (top,
// left, bottom, right order).
Rect PhotoBandRect(int32_t trackCount, int32_t track, int32_t distance) {
    const int32_t top = PhotoRowTop(trackCount, track);
    return { top, kBandOriginX + distance, top + LaneWidthOf(trackCount),
        kBandOriginX + distance + kBandWidth };
}

void DrawPhoto(Drawing& drawing, const Photo& photo) {
    Rect frame { 20, 20, 210, 420 };
    SetPenWidth(drawing, 1);
    ShrinkRect(frame, 2, 2);
    DrawRectOutline(drawing, frame);
    SetDrawColour(drawing, kBlackCode);
    // The second outline is the first moved one pixel down and one pixel left. It is then shrunk
    // by one pixel and filled.
    Rect inner { frame.top + 1, frame.left - 1, frame.bottom + 1, frame.right - 1 };
    DrawRectOutline(drawing, inner);
    ShrinkRect(inner, 1, 1);
    DrawRectFilled(drawing, inner, kNoFill);

    // The clamp keeps the loops within the lane arrays and the row geometry defined.
    const int32_t n = std::clamp(photo.trackCount, 0, kLaneCount);
    const int32_t laneWidth = LaneWidthOf(n);
    for (int32_t c = 1; c <= n; ++c) {
        const int32_t top = PhotoRowTop(n, c);
        DrawRectOutline(drawing, { top, kSlotLineX, top + laneWidth, kSlotLineX + 1 });
        // Each lane number sits left of the inner frame, spanning its row's height.
        DrawLaneNumber(drawing, c, inner.left - 1, top, top + laneWidth);
    }
    // Bands are drawn after all slot lines. Distances of 0 or off the gel are skipped.
    for (int32_t c = 1; c <= n; ++c)
        for (int32_t d : PhotoTrackBands(photo, c))
            if (d > 0 && OnGel(d)) DrawRectOutline(drawing, PhotoBandRect(n, c, d));
}

int32_t RulerLabelX(int32_t l) {
    // Labels 2 to 8 (l up to 4) have one digit. Example: l = 1 gives 53 and l = 5 gives 287.
    return 60 * l - (l <= 4 ? 7 : 13);
}

void DrawRuler(Drawing& drawing) {
    const Rect place = CurrentTarget(drawing).controlRect;
    const int32_t x0 = place.left;
    const int32_t y0 = place.top;
    const int32_t h = kRulerHeight;
    BeginImage(drawing);
    SetDrawColour(drawing, kBlackCode);
    DrawRectOutline(drawing, { y0, x0, y0 + h, x0 + kRulerWidth });
    // Minor ticks run from x0 + 3 to x0 + 417. Half-unit ticks stand at 15, 45 and so on up to
    // 405, and unit ticks every 30 up to 390, each taller than the last kind.
    for (int32_t i = 1; i <= 139; ++i)
        Line(drawing, x0 + kRulerTickSpacing * i, y0 + h - 1, x0 + kRulerTickSpacing * i, y0 + h - 8);
    for (int32_t j = 1; j <= 14; ++j)
        Line(drawing, x0 + kRulerUnit * j - 15, y0 + h - 8, x0 + kRulerUnit * j - 15, y0 + h - 12);
    for (int32_t k = 1; k <= 13; ++k)
        Line(drawing, x0 + kRulerUnit * k, y0 + h - 8, x0 + kRulerUnit * k, y0 + h - 18);
    UseDefaultTextSize(drawing); // the numbers fit the ruler whatever was drawn before it
    for (int32_t l = 1; l <= 7; ++l) {
        const std::string label = std::to_string(2 * l);
        // A wide font would carry the last number past the ruler's end: it
        // then stands further left of its tick, inside the frame.
        const int32_t x = std::min(RulerLabelX(l), kRulerWidth - 2 - TextWidthOf(drawing, label));
        // The number's bottom rests at the top of the half-unit ticks.
        PenMoveTo(drawing, x0 + x, y0 + h - 12);
        DrawTextAtPen(drawing, label);
    }
    EndImage(drawing);
}

} // namespace bandex
