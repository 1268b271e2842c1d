/*
 * Checks how the cutter and the hole mark are painted, by drawing into a recording target and
 * reading back the rectangle and line calls it kept. Each test picks out one kind of call in
 * painting order, so the expected indices depend on the order the drawing functions use. For the
 * cutter that order is the white clearing, then the black outline, then the two rings in the cue's
 * colour, with lines added only for a blocked cue.
 */
#include "core/graphics/cutter_drawing.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::DrawCall;
using test_support::RecordingTarget;

constexpr Rect kCutterAt { 60, 90, 91, 102 }; // a 12 by 31 cutter at 90, 60

// Every pixel a rectangle call paints with its pen (the outline bars).
bool OnOutline(const DrawCall& call, int32_t x, int32_t y) {
    // A pen width below one still paints a one-pixel edge, so the width is clamped up. Pixels are
    // half-open: x runs over [x1, x2) and y over [y1, y2).
    const int32_t p = std::max(1, call.settings.penWidth);
    const bool inside = x >= call.x1 && x < call.x2 && y >= call.y1 && y < call.y2;
    // For the 12 by 31 outline with a one-pixel pen, pixel (1, 1) lies inside, but neither 1 < 1
    // nor 1 >= 11 holds, so it is not on the outline.
    const bool nearEdge = x < call.x1 + p || x >= call.x2 - p || y < call.y1 + p || y >= call.y2 - p;
    return inside && nearEdge;
}

TEST(CutterDrawing, BlackOutlineAndAFrameInTheCuesColour) {
    for (CutterCue cue : { CutterCue::Waiting, CutterCue::Ready, CutterCue::Blocked }) {
        RecordingTarget target(kCutterAt);
        DrawCutter(target.drawing, kCutterAt, cue);
        std::vector<DrawCall> rects = target.canvas->OfKind(DrawCall::Rectangle);
        ASSERT_EQ(rects.size(), 4u); // cleared, outline, two rings of the frame
        EXPECT_EQ(rects[0].settings.fillColour, (Rgb { 255, 255, 255 }));
        EXPECT_EQ((std::array { rects[1].x1, rects[1].y1, rects[1].x2, rects[1].y2 }),
            (std::array { 0, 0, 12, 31 }));
        EXPECT_EQ(rects[1].settings.penColour, kCutterOutline);
        for (std::size_t i : { 2u, 3u }) {
            EXPECT_EQ(rects[i].settings.penColour, CutterCueColour(cue));
            EXPECT_EQ(rects[i].settings.fillStyle, FillStyle::None);
        }
        // Pixel (1, 1) is the colour a drag makes see-through: white.
        for (std::size_t i : { 1u, 2u, 3u }) EXPECT_FALSE(OnOutline(rects[i], 1, 1));
        const std::vector<DrawCall> lines = target.canvas->OfKind(DrawCall::Line);
        // Lines are drawn only for a Blocked cue; Waiting and Ready draw none.
        EXPECT_EQ(!lines.empty(), cue == CutterCue::Blocked);
        for (const DrawCall& line : lines) {
            EXPECT_EQ(line.settings.penColour, CutterCueColour(CutterCue::Blocked));
            for (int32_t x : { line.x1, line.x2 }) EXPECT_TRUE(x >= 4 && x <= 7) << "inside the window";
            for (int32_t y : { line.y1, line.y2 }) EXPECT_TRUE(y >= 4 && y <= 26) << "inside the window";
        }
    }
}

TEST(CutterDrawing, TheThreeCuesDifferFromEachOtherAndFromTheOutline) {
    const Rgb waiting = CutterCueColour(CutterCue::Waiting);
    const Rgb ready = CutterCueColour(CutterCue::Ready);
    const Rgb blocked = CutterCueColour(CutterCue::Blocked);
    EXPECT_NE(waiting, ready);
    EXPECT_NE(ready, blocked);
    EXPECT_NE(waiting, blocked);
    for (Rgb cue : { waiting, ready, blocked }) {
        EXPECT_NE(cue, kCutterOutline);
        EXPECT_NE(cue, (Rgb { 255, 255, 255 })) << "white would be see-through";
    }
}

TEST(CutterDrawing, TheHoleIsAnOutlinedGapOfItsOwnSize) {
    // Top 63, left 89, bottom 93, right 103 make a 14 by 30 hole. Both of its rectangles therefore
    // cover 0, 0, 14, 30 in the hole's own coordinates.
    const Rect hole { 63, 89, 93, 103 };
    RecordingTarget target(hole);
    DrawHoleMark(target.drawing, hole);
    std::vector<DrawCall> rects = target.canvas->OfKind(DrawCall::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].settings.fillStyle, FillStyle::Solid);
    EXPECT_NE(rects[0].settings.fillColour, (Rgb { 255, 255, 255 })) << "a white hole would not show";
    for (const DrawCall& r : rects)
        EXPECT_EQ((std::array { r.x1, r.y1, r.x2, r.y2 }), (std::array { 0, 0, 14, 30 }));
}

} // namespace
} // namespace bandex
