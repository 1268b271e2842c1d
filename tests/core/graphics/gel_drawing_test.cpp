/*
 * Tests how a gel is drawn on the bench picture: the frames, the slots and their grey outlines,
 * the gel and lane numbers, the bands, a loaded slot and the pipette. The GelDrawing fixture
 * reseeds its generator before each Draw, and DrawGelOn fills the fixture's geometry and colours,
 * which the band, slot and mark calls read afterwards. Recorded calls are in picture coordinates,
 * while the geometry is in main-window coordinates. InWindow therefore adds the picture's corner
 * back before the two are compared. Several tests clear the recorded calls between draws, because
 * the fixture's canvas keeps everything painted on it.
 */
#include "core/graphics/gel_drawing.h"
#include "core/graphics/lane_numbers.h"
#include "core/graphics/map_drawing.h"
#include "core/graphics/photo_drawing.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::DrawCall;
using test_support::RecordingTarget;

constexpr int32_t X = 20, Y = 52; // the gel origin in the main window
// Rect fields run top, left, bottom, right, so the picture starts at the window's top, 4 pixels in
// from its left edge.
constexpr Rect kBenchAt { 0, 4, 425, 705 }; // the bench picture: left 4, top 0

// A drawn rectangle back in window coordinates.
Rect InWindow(const DrawCall& call, const Rect& at = kBenchAt) {
    // Reorders the call's x/y pairs into Rect field order and shifts them by the picture's corner.
    // For example, a call at x1 16, y1 63 becomes left 20, top 63.
    return { call.y1 + at.top, call.x1 + at.left, call.y2 + at.top, call.x2 + at.left };
}

class GelDrawing : public ::testing::Test {
protected:
    // Reseeding with 4242 on every call makes each Draw take the same draws, so colours drawn in
    // new-colours mode repeat from one test to the next.
    void Draw(int32_t tracks, int32_t number = 1, int32_t mode = kNewGelColours) {
        SeedGenerator(generator, 4242);
        DrawGelOn(target.drawing, mode, tracks, number, geometry, colours, generator);
    }
    // Rectangles filled solid in white: the slots.
    std::vector<Rect> WhiteSlots() const {
        // The result keeps painting order. The tests compare slots[e - 1] with slot e of the
        // geometry, so they rely on the slots being painted from track 1 down.
        std::vector<Rect> slots;
        for (const DrawCall& call : target.canvas->OfKind(DrawCall::Rectangle))
            if (call.settings.fillStyle == FillStyle::Solid
                && call.settings.fillColour == Rgb { 255, 255, 255 })
                slots.push_back(InWindow(call));
        return slots;
    }

    RecordingTarget target { kBenchAt };
    GelGeometry geometry;
    GelColours colours;
    LaggedGenerator generator;
};

TEST_F(GelDrawing, LaneWidthAndBandHitHeightFollowTheTrackCount) {
    struct Case {
        int32_t tracks, laneWidth, hitHeight, slotStep;
    };
    for (const Case& c :
        { Case { 4, 35, 28, 43 }, Case { 5, 28, 22, 35 }, Case { 6, 23, 18, 29 }, Case { 7, 20, 16, 25 } }) {
        GelGeometry g;
        LayOutGel(g, c.tracks);
        EXPECT_EQ(g.laneWidth, c.laneWidth) << c.tracks << " tracks";
        EXPECT_EQ(g.bandHitHeight, c.hitHeight) << c.tracks << " tracks";
        // slotRects is indexed by track number from 1, so the step is the distance between the
        // tops of tracks 1 and 2.
        EXPECT_EQ(g.slotRects[2].top - g.slotRects[1].top, c.slotStep) << c.tracks << " tracks";
    }
}

TEST_F(GelDrawing, FourTrackSlotsAreDrawnWhiteWhereTheGeometrySaysTheyAre) {
    Draw(4);
    const std::vector<Rect> slots = WhiteSlots();
    ASSERT_EQ(slots.size(), 4u);
    // With four tracks the slots start 11 below the gel origin and step by 43. Each slot is 33
    // high and 4 wide, from X + 21 to X + 25.
    const int32_t tops[] = { Y + 11, Y + 54, Y + 97, Y + 140 };
    for (int e = 1; e <= 4; ++e) {
        const Rect expected { tops[e - 1], X + 21, tops[e - 1] + 33, X + 25 };
        EXPECT_EQ(slots[e - 1], expected) << "slot " << e;
        EXPECT_EQ(geometry.slotRects[e], expected) << "slot " << e;
    }
}

TEST_F(GelDrawing, SevenTrackSlotsAreEighteenHighEveryTwentyFive) {
    Draw(7);
    const std::vector<Rect> slots = WhiteSlots();
    ASSERT_EQ(slots.size(), 7u);
    for (int e = 1; e <= 7; ++e) {
        // With seven tracks slot e starts at Y + 11 + 25(e - 1), so slot 7 starts at Y + 161.
        EXPECT_EQ(slots[e - 1].top, Y + 11 + (e - 1) * 25) << "slot " << e;
        EXPECT_EQ(slots[e - 1].bottom - slots[e - 1].top, 18) << "slot " << e;
    }
}

TEST_F(GelDrawing, EachSlotHasAGreyOutlineOnePixelRoundItDrawnBeforeItsWhite) {
    for (int32_t tracks : { 4, 7 }) {
        // Both passes of the loop share the fixture's canvas. Without clearing, the 7-track pass
        // would also count the four outlines of the first pass.
        target.canvas->calls.clear();
        Draw(tracks);
        const std::vector<DrawCall> rects = target.canvas->OfKind(DrawCall::Rectangle);
        std::vector<Rect> outlines;
        for (const DrawCall& call : rects)
            if (call.settings.fillStyle == FillStyle::None
                && call.settings.penColour == Rgb { 128, 128, 128 })
                outlines.push_back(InWindow(call));
        ASSERT_EQ(outlines.size(), static_cast<size_t>(tracks));
        const std::vector<Rect> slots = WhiteSlots();
        for (int e = 1; e <= tracks; ++e) {
            const Rect& slot = geometry.slotRects[e];
            EXPECT_EQ(slots[e - 1], slot) << tracks << " tracks, slot " << e << " keeps its place";
            EXPECT_EQ(
                outlines[e - 1], (Rect { slot.top - 1, slot.left - 1, slot.bottom + 1, slot.right + 1 }))
                << tracks << " tracks, slot " << e;
            // The outline's right edge must stay left of where a band at distance 2 begins in the
            // same lane.
            EXPECT_LT(outlines[e - 1].right, BandRect(geometry, e, 2).left) << "clear of the nearest band";
        }
    }
}

TEST_F(GelDrawing, FramesAreOutlinedInTheGelColourAndTheBodyStaysUnfilled) {
    Draw(5);
    const std::vector<DrawCall> rects = target.canvas->OfKind(DrawCall::Rectangle);
    ASSERT_GE(rects.size(), 3u);
    // The three frames are each one pixel off the others. The third is the inner frame the
    // geometry keeps, which the gel number and lane numbers are placed against.
    EXPECT_EQ(InWindow(rects[0]), (Rect { Y + 2, X + 2, Y + 188, X + 398 }));
    EXPECT_EQ(InWindow(rects[1]), (Rect { Y + 3, X + 1, Y + 189, X + 397 }));
    EXPECT_EQ(InWindow(rects[2]), (Rect { Y + 4, X + 2, Y + 188, X + 396 }));
    const Rgb gel = RgbFromTriple(colours.gel);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rects[i].settings.penColour, gel) << "frame " << i;
        EXPECT_EQ(rects[i].settings.fillStyle, FillStyle::None) << "frame " << i;
    }
    EXPECT_EQ(geometry.innerFrame, (Rect { Y + 4, X + 2, Y + 188, X + 396 }));
}

TEST_F(GelDrawing, GelNumberIsPaddedToThreeAndSitsAboveTheInnerFramesCorner) {
    struct Case {
        int32_t number;
        const char* text;
    };
    // Numbers below 100 are padded with spaces to three characters; 1234 is shown whole.
    for (const Case& c : { Case { 7, "  7" }, Case { 123, "123" }, Case { 1234, "1234" } })
        EXPECT_EQ(GelNumberText(c.number), c.text);
    Draw(5, 7);
    // The gel number is the last text painted.
    const DrawCall text = target.canvas->OfKind(DrawCall::Text).back();
    EXPECT_EQ(text.text, "  7");
    EXPECT_EQ(text.textColour, (Rgb { 0, 0, 0 }));
    EXPECT_EQ(text.x1 + kBenchAt.left, X + 371);
    // The recording canvas makes texts 13 high, so a text with its top at y1 has its bottom edge,
    // where the pen stands, 13 lower: here at Y + 186.
    EXPECT_EQ(text.y1 + kBenchAt.top + 13, Y + 186); // bottom edge at the pen
}

TEST_F(GelDrawing, ModeTwoKeepsTheColoursAndModeOneDrawsNewOnes) {
    Draw(5, 1, kNewGelColours);
    const GelColours first = colours;
    // A copy of the generator state, used to tell whether the next call moves its position.
    const LaggedGenerator after = generator;
    // Same-colours mode leaves both the colours and the generator as they were. New-colours mode
    // draws again, so the generator moves.
    DrawGelOn(target.drawing, kSameGelColours, 5, 1, geometry, colours, generator);
    EXPECT_EQ(colours.gel, first.gel);
    EXPECT_EQ(generator.firstPosition, after.firstPosition); // no draw taken
    DrawGelOn(target.drawing, kNewGelColours, 5, 1, geometry, colours, generator);
    EXPECT_NE(generator.firstPosition, after.firstPosition);
}

TEST_F(GelDrawing, BandsOnTheGelAreSlotHighBarsAndThoseThatRanOffAreNotDrawn) {
    Draw(5);
    target.canvas->calls.clear();
    // Distances are measured from X + 25. Each band is 2 wide and as high as its track's slot.
    const std::vector<TrackBands> tracks { { 359, 360, 2 }, {}, { 100 }, {}, {},
        { 50 } }; // track 6 is not on a 5-track gel
    DrawBandsOn(target.drawing, geometry, colours, tracks);
    const std::vector<DrawCall> bands = target.canvas->OfKind(DrawCall::Rectangle);
    // Three bands are drawn. On track 1, 359 is drawn, 360 has run off and is dropped, and 2 is
    // drawn; track 3 gives 100. Track 6's 50 has no slot on a 5-track gel.
    ASSERT_EQ(bands.size(), 3u);
    const Rect& slot1 = geometry.slotRects[1];
    EXPECT_EQ(InWindow(bands[0]), (Rect { slot1.top, X + 25 + 359, slot1.bottom, X + 25 + 361 }));
    EXPECT_EQ(InWindow(bands[1]).left, X + 25 + 2);
    EXPECT_EQ(InWindow(bands[2]).top, geometry.slotRects[3].top);
    for (const DrawCall& band : bands) {
        EXPECT_EQ(band.settings.fillColour, RgbFromTriple(colours.dna));
        EXPECT_EQ(band.settings.fillStyle, FillStyle::Solid);
    }
}

TEST_F(GelDrawing, BandDistancesSkipFragmentsWithoutASize) {
    Lane lane;
    // The middle fragment has no size and gives no distance. The other two give their last field,
    // 120 and 80, in order.
    lane.fragments = { { 0, 1, 500, 120 }, { 1, 2, 0, 0 }, { 2, 3, 900, 80 } };
    EXPECT_EQ(BandDistancesOf(lane), (TrackBands { 120, 80 }));
}

TEST_F(GelDrawing, LoadedSlotIsFilledInTheDnaColour) {
    Draw(5);
    target.canvas->calls.clear();
    DrawLoadedSlot(target.drawing, geometry, colours, 3);
    DrawLoadedSlot(target.drawing, geometry, colours, 6); // beyond the track count: nothing
    // Only track 3 is painted. Track 6 lies beyond the five tracks laid out, so its call paints
    // nothing.
    ASSERT_EQ(target.canvas->calls.size(), 1u);
    EXPECT_EQ(InWindow(target.canvas->calls[0]), geometry.slotRects[3]);
    EXPECT_EQ(target.canvas->calls[0].settings.fillColour, RgbFromTriple(colours.dna));

    // A mark control of the slot's size fills its own rectangle.
    const Rect& slot = geometry.slotRects[3];
    // The target's rectangle becomes the slot, so the mark is drawn into a control of the slot's
    // size, which is 4 wide.
    target.rect = slot;
    DrawLoadedSampleMark(target.drawing, colours);
    const DrawCall mark = target.canvas->calls.back();
    EXPECT_EQ((Rect { mark.y1, mark.x1, mark.y2, mark.x2 }), (Rect { 0, 0, slot.bottom - slot.top, 4 }));
}

TEST_F(GelDrawing, PipetteSelectsImage1AndFillsItsTip) {
    target.placeOnSelect = { 16, 392, 97, 446 };
    // Channels are wrapped 16-bit values. -1 unwraps to 65535 and comes out as 255, and 32768 -
    // 65536 unwraps to 32768 and comes out as 128, which gives the tip's {255, 0, 128}.
    DrawPipette(target.drawing, { -1, 0, 32768 - 65536 });
    // Drawing the pipette first selects its control in the main window; placeOnSelect gives the
    // rectangle that control takes.
    ASSERT_EQ(target.selections.size(), 1u);
    EXPECT_EQ(target.selections[0],
        (std::pair<int32_t, int32_t> { window::kMain, control::main_window::kPipette }));

    const std::vector<DrawCall> tip = target.canvas->OfKind(DrawCall::Polygon);
    ASSERT_EQ(tip.size(), 1u);
    const std::vector<PolyPoint> tipStart(tip[0].points.begin(), tip[0].points.begin() + 4);
    EXPECT_EQ(tipStart, (std::vector<PolyPoint> { { 18, 46 }, { 20, 49 }, { 0, 78 }, { 18, 46 } }));
    EXPECT_EQ(tip[0].settings.fillColour, (Rgb { 255, 0, 128 }));
    EXPECT_EQ(tip[0].settings.fillStyle, FillStyle::Solid);

    const std::vector<DrawCall> body = target.canvas->OfKind(DrawCall::Polyline);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].points[2], (PolyPoint { 54, 9 }));
    EXPECT_EQ(body[0].points[3], (PolyPoint { 40, 0 }));
    EXPECT_EQ(body[0].points[89], (PolyPoint { 31, 33 }));
    // The picture is presented exactly once, after both the tip and the body are painted.
    EXPECT_EQ(target.canvas->presented, 1);
}

TEST_F(GelDrawing, PipetteDraggedIsDrawnIntoTheDragImage) {
    target.placeOnSelect = { 100, 80, 181, 134 };
    test_support::RecordingCanvas dragImage;
    // While a capture canvas is set, the pipette's calls go into the drag image and none reach the
    // target canvas. The hook is cleared again before dragImage goes out of scope.
    target.drawing.hooks.capture = &dragImage;
    DrawPipette(target.drawing, colours.dna);
    target.drawing.hooks.capture = nullptr;
    EXPECT_TRUE(target.canvas->calls.empty());
    ASSERT_EQ(dragImage.OfKind(DrawCall::Polygon).size(), 1u);
    // The tip's third point is the same {0, 78} as on screen, so the drag image uses the control's
    // own coordinates.
    EXPECT_EQ(dragImage.OfKind(DrawCall::Polygon)[0].points[2], (PolyPoint { 0, 78 }));
}

TEST_F(GelDrawing, EachTrackIsNumberedInBlackLeftOfTheFrameLevelWithItsSlot) {
    for (int32_t tracks : { 4, 7 }) {
        target.canvas->calls.clear();
        // Leaves a text size behind, as an earlier picture would, to show that the lane numbers
        // set their own 8-point size.
        SetTextSizeCode(target.drawing, 12); // what an earlier picture left: 10 points
        Draw(tracks, 3);
        std::vector<DrawCall> numbers;
        // Every text except the gel number is a lane number.
        for (const DrawCall& call : target.canvas->OfKind(DrawCall::Text))
            if (call.text != GelNumberText(3)) numbers.push_back(call);
        ASSERT_EQ(numbers.size(), static_cast<size_t>(tracks));
        for (int32_t e = 1; e <= tracks; ++e) {
            const DrawCall& call = numbers[static_cast<size_t>(e - 1)];
            const Rect& slot = geometry.slotRects[e];
            // The pen is placed from the column just left of the inner frame and from the slot's
            // top and bottom.
            const PolyPoint pen = LaneNumberPen(geometry.innerFrame.left - 1, slot.top, slot.bottom);
            EXPECT_EQ(call.text, std::to_string(e));
            EXPECT_EQ(call.textColour, (Rgb { 0, 0, 0 }));
            EXPECT_EQ(call.settings.fontSize, 8);
            // Text 13 high (the recording canvas) with its bottom at the pen, in bench coordinates.
            EXPECT_EQ(call.x1 + kBenchAt.left, pen.x);
            EXPECT_EQ(call.y1 + 13 + kBenchAt.top, pen.y);
            EXPECT_LT(pen.x + 8, geometry.innerFrame.left - 1) << "outside the frame";
            EXPECT_GE(pen.x, kBenchAt.left) << "on the bench picture";
            const int32_t middle = (slot.top + slot.bottom) / 2;
            // The slot's middle row must fall within the 13-high text, between its top and its
            // bottom edge.
            EXPECT_TRUE(pen.y - 13 < middle && middle < pen.y) << "level with the slot";
        }
        // The gel number sets its own size, not the one an earlier picture left.
        const std::vector<DrawCall> texts = target.canvas->OfKind(DrawCall::Text);
        EXPECT_EQ(texts.back().text, GelNumberText(3));
        // The gel number is recorded with font size 0, whatever size code was set before it.
        EXPECT_EQ(texts.back().settings.fontSize, 0);
    }
}

// The texts of a picture keep their size whatever was drawn before it: the
// gel number and the ruler's numbers drawn after the map's text size (or a
// larger one) are the texts of their fresh renders.
TEST_F(GelDrawing, TheGelNumberAndTheRulerNumbersKeepTheirSizeAfterOtherText) {
    // Collects the text and font size of every text call, then clears the canvas so the next pass
    // starts empty.
    const auto texts = [&] {
        std::vector<std::pair<std::string, int32_t>> drawn;
        for (const DrawCall& call : target.canvas->OfKind(DrawCall::Text))
            drawn.emplace_back(call.text, call.settings.fontSize);
        target.canvas->calls.clear();
        return drawn;
    };
    const auto drawGelAndRuler = [&] {
        Draw(5, 12);
        DrawRuler(target.drawing);
        return texts();
    };
    // The reference texts come from a render made after the default size is restored.
    UseDefaultTextSize(target.drawing);
    const auto fresh = drawGelAndRuler();
    ASSERT_FALSE(fresh.empty());
    for (const int32_t sizeCode : { kMapTextSizeCode, 30 }) {
        SetTextSizeCode(target.drawing, sizeCode); // what the map, or a large heading, left behind
        EXPECT_EQ(drawGelAndRuler(), fresh) << "after size code " << sizeCode;
    }
}

} // namespace
} // namespace bandex
