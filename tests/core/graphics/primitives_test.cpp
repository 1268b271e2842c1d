/*
 * Checks the drawing layer that turns colour and fill codes, pen moves and window coordinates into
 * calls on a canvas. A Drawing keeps pen, colour, fill and polygon state and draws through the
 * target its hooks provide. Each call is moved from window to control coordinates and recorded by
 * the test canvas for inspection. A capture hook sends drawing to a drag image instead, and a
 * missing canvas or provider turns every call into nothing.
 */
#include "core/graphics/drawing_primitives.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::DrawCall;
using test_support::RecordingTarget;

// The fill colour of the last rectangle drawn with a solid fill.
Rgb LastFill(const test_support::RecordingCanvas& canvas) {
    return canvas.OfKind(DrawCall::Rectangle).back().settings.fillColour;
}

TEST(DrawColour, CodesGiveTheTableColoursAndOthersKeepTheColour) {
    struct Case {
        int32_t code;
        Rgb expected;
    };
    // Only the listed codes pick a colour. 31 and -1 are not codes, so the previous green stays in
    // force.
    const Case cases[] = {
        { 30, { 255, 255, 255 } },
        { 33, { 0, 0, 0 } },
        { 69, { 255, 255, 0 } },
        { 137, { 128, 0, 128 } },
        { 205, { 255, 0, 0 } },
        { 273, { 0, 255, 255 } },
        { 341, { 0, 128, 0 } }, // half-intensity green, not 0,255,0
        { 31, { 0, 128, 0 } }, // not a code: the green of the case before stays
        { -1, { 0, 128, 0 } },
        { 409, { 0, 0, 255 } },
    };
    RecordingTarget target;
    for (const Case& c : cases) {
        SetDrawColour(target.drawing, c.code);
        DrawRectFilled(target.drawing, { 0, 0, 10, 10 }, kSolidFill);
        EXPECT_EQ(LastFill(*target.canvas), c.expected) << "code " << c.code;
    }
}

TEST(DrawColour, RgbComponentsAboveHalfArriveNegative) {
    RecordingTarget target;
    // Each 16-bit component arrives signed, and the channel is the high byte of its unsigned
    // value. So -1 is 65535 and gives 255, -32768 is 32768 and gives 128, and 255 gives 0. In the
    // next call, 32767 gives 127 and 256 gives 1.
    SetDrawRgb(target.drawing, { -1, -32768, 255 }); // 65535, 32768 and 255
    DrawRectFilled(target.drawing, { 0, 0, 10, 10 }, kSolidFill);
    EXPECT_EQ(LastFill(*target.canvas), (Rgb { 255, 128, 0 }));
    SetDrawRgb(target.drawing, { 32767, 256, 0 });
    DrawRectFilled(target.drawing, { 0, 0, 10, 10 }, kSolidFill);
    EXPECT_EQ(LastFill(*target.canvas), (Rgb { 127, 1, 0 }));
}

TEST(DrawColour, BeginImageClearsTheWholeTargetWhiteThenDrawsBlack) {
    RecordingTarget target;
    SetDrawColour(target.drawing, 205);
    BeginImage(target.drawing);
    // BeginImage's first call fills the whole 425 by 701 target white, whatever colour was set
    // before. The next outline is then black.
    const DrawCall clear = target.canvas->calls.at(0);
    EXPECT_EQ(clear.kind, DrawCall::Rectangle);
    EXPECT_EQ((Rect { clear.y1, clear.x1, clear.y2, clear.x2 }), (Rect { 0, 0, 425, 701 }));
    EXPECT_EQ(clear.settings.fillColour, (Rgb { 255, 255, 255 }));
    EXPECT_EQ(clear.settings.penColour, (Rgb { 255, 255, 255 }));
    DrawRectOutline(target.drawing, { 10, 10, 20, 20 });
    EXPECT_EQ(target.canvas->calls.back().settings.penColour, (Rgb { 0, 0, 0 }));
    EndImage(target.drawing);
    // EndImage presents the canvas once.
    EXPECT_EQ(target.canvas->presented, 1);
}

TEST(DrawColour, ClearRectPaintsWhiteAndKeepsTheDrawColour) {
    RecordingTarget target({ 0, 0, 425, 701 });
    SetDrawColour(target.drawing, 409);
    ClearRect(target.drawing, { 5, 6, 7, 8 });
    // ClearRect fills white but keeps the colour set before it, so the next fill is blue again.
    EXPECT_EQ(LastFill(*target.canvas), (Rgb { 255, 255, 255 }));
    DrawRectFilled(target.drawing, { 0, 0, 1, 1 }, kSolidFill);
    EXPECT_EQ(LastFill(*target.canvas), (Rgb { 0, 0, 255 }));
}

TEST(Text, SizeCodesAndFontCodes) {
    struct Case {
        int32_t sizeCode, points;
    };
    RecordingTarget target;
    // In each case the point size is the size code less 2: 10 gives 8, 12 gives 10, 9 gives 7 and
    // 14 gives 12.
    for (const Case& c : { Case { 10, 8 }, Case { 12, 10 }, Case { 9, 7 }, Case { 14, 12 } }) {
        SetTextSizeCode(target.drawing, c.sizeCode);
        DrawTextAtPen(target.drawing, "x");
        EXPECT_EQ(target.canvas->calls.back().settings.fontSize, c.points) << "code " << c.sizeCode;
    }
    struct Font {
        int32_t code;
        const char* family;
    };
    // Codes 7 and 1 both map to the same family.
    for (const Font& f : { Font { 0, "System" }, Font { 4, "Arial" }, Font { 7, "MS Sans Serif" },
             Font { 1, "MS Sans Serif" } }) {
        SetTextFontCode(target.drawing, f.code);
        DrawTextAtPen(target.drawing, "x");
        EXPECT_EQ(target.canvas->calls.back().settings.fontFamily, f.family) << "code " << f.code;
    }
}

TEST(Text, BottomEdgeSitsAtThePenInTheDrawColour) {
    RecordingTarget target({ 12, 12, 100, 100 });
    SetDrawColour(target.drawing, 341);
    PenMoveTo(target.drawing, 100, 50);
    DrawTextAtPen(target.drawing, "  7");
    const DrawCall text = target.canvas->calls.back();
    EXPECT_EQ(text.text, "  7");
    // Pen x 100 in window space becomes 88 in the control. The string's 13-pixel height is taken
    // off y, so its bottom edge lies on the pen.
    EXPECT_EQ(text.x1, 100 - 12);
    EXPECT_EQ(text.y1, 50 - 12 - 13); // the recording canvas's strings are 13 high
    EXPECT_EQ(text.textColour, (Rgb { 0, 128, 0 }));
    // Three characters measure 18, at 6 each on the recording canvas.
    EXPECT_EQ(TextWidthOf(target.drawing, "abc"), 18);
}

TEST(Geometry, WindowCoordinatesLandOnTheControl) {
    RecordingTarget target({ 12, 12, 112, 112 }); // control at window position (12, 12)
    DrawRectOutline(target.drawing, { 30, 40, 60, 80 });
    const DrawCall outline = target.canvas->calls.back();
    // Window coordinates lose the control's (12, 12) origin, so {30, 40, 60, 80} becomes {18, 28,
    // 48, 68}.
    EXPECT_EQ((Rect { outline.y1, outline.x1, outline.y2, outline.x2 }), (Rect { 18, 28, 48, 68 }));
    EXPECT_EQ(outline.settings.fillStyle, FillStyle::None);

    DrawRectFilled(target.drawing, { 30, 40, 60, 80 }, kSolidFill);
    DrawOvalOutline(target.drawing, { 30, 40, 60, 80 });
    const DrawCall oval = target.canvas->calls.back();
    EXPECT_EQ((Rect { oval.y1, oval.x1, oval.y2, oval.x2 }), (Rect { 18, 28, 48, 68 }));
    // The oval outline stays unfilled even though a solid fill was drawn just before it.
    EXPECT_EQ(oval.settings.fillStyle, FillStyle::None);
}

TEST(Geometry, WidePensShiftOutlinesLinesAndOvalsByHalfTheirWidth) {
    RecordingTarget target({ 0, 0, 100, 100 });
    SetPenWidth(target.drawing, 3);
    DrawRectOutline(target.drawing, { 10, 10, 20, 20 });
    // A width of 3 gives an offset of 1, half the width rounded down.
    EXPECT_EQ(target.canvas->calls.back().x1, 11); // left + 1, top unchanged
    EXPECT_EQ(target.canvas->calls.back().y1, 10);
    DrawRectFilled(target.drawing, { 10, 10, 20, 20 }, kSolidFill);
    EXPECT_EQ(target.canvas->calls.back().x1, 10); // filled rectangles take no offset
    DrawOvalOutline(target.drawing, { 10, 10, 20, 20 });
    EXPECT_EQ(target.canvas->calls.back().x1, 11);
    EXPECT_EQ(target.canvas->calls.back().y1, 11);
    PenMoveTo(target.drawing, 5, 6);
    PenLineTo(target.drawing, 30, 40);
    const DrawCall line = target.canvas->calls.back();
    EXPECT_EQ(line.kind, DrawCall::Line);
    // The line moves right by 1 only: (5, 6) to (30, 40) becomes (6, 6) to (31, 40).
    EXPECT_EQ((Rect { line.y1, line.x1, line.y2, line.x2 }), (Rect { 6, 6, 40, 31 }));
}

TEST(Geometry, ShrinkRectShrinksAndEnlarges) {
    Rect r { 10, 20, 30, 26 }; // 6 pixels wide
    // ShrinkRect moves each edge inward by the given amounts, and negative amounts move them
    // outward. So one call with 1 followed by two with -1 leaves the rect one larger on every side
    // than it started.
    ShrinkRect(r, 1, 1);
    EXPECT_EQ(r, (Rect { 11, 21, 29, 25 }));
    EXPECT_EQ(r.right - r.left, 4);
    ShrinkRect(r, -1, -1);
    ShrinkRect(r, -1, -1);
    EXPECT_EQ(r, (Rect { 9, 19, 31, 27 }));
}

TEST(Fill, CodesSetTheStyleAndOtherCodesKeepWhatTheTargetHad) {
    struct Case {
        int32_t code;
        FillStyle expected;
    };
    // Code 1 keeps whatever fill style the target last used: Solid after -16 and None after 0.
    // Code 0 clears the fill.
    const Case cases[] = {
        { -16, FillStyle::Solid },
        { 1, FillStyle::Solid }, // kept from the solid fill before
        { 2, FillStyle::DiagonalCross },
        { 7, FillStyle::DiagonalCross },
        { 0, FillStyle::None },
        { 1, FillStyle::None },
    };
    RecordingTarget target;
    for (const Case& c : cases) {
        DrawRectFilled(target.drawing, { 0, 0, 10, 10 }, c.code);
        EXPECT_EQ(target.canvas->calls.back().settings.fillStyle, c.expected) << "code " << c.code;
    }
}

TEST(Fill, CodeOneRightAfterAnOutlineDrawsOnlyAnOutline) {
    RecordingTarget target;
    DrawRectFilled(target.drawing, { 0, 0, 10, 10 }, kSolidFill);
    DrawRectOutline(target.drawing, { 0, 0, 10, 10 });
    // The outline left the target's style at None, so code 1 keeps None and draws only an outline.
    DrawRectFilled(target.drawing, { 1, 1, 9, 9 }, 1);
    EXPECT_EQ(target.canvas->calls.back().settings.fillStyle, FillStyle::None);
}

TEST(Polygon, SurplusVerticesRepeatTheLastRecordedOne) {
    RecordingTarget target({ 10, 20, 110, 120 });
    BeginPolygon(target.drawing);
    PenMoveTo(target.drawing, 20, 10);
    PenLineTo(target.drawing, 30, 15);
    PenLineTo(target.drawing, 25, 40);
    EndPolygon(target.drawing);
    // The control's origin is top 10, left 20, so (20, 10), (30, 15) and (25, 40) become (0, 0),
    // (10, 5) and (5, 30). The fill always sends 90 points, padding with the last recorded vertex.
    FillPolygon(target.drawing);
    const DrawCall filled = target.canvas->calls.back();
    ASSERT_EQ(filled.kind, DrawCall::Polygon);
    ASSERT_EQ(filled.points.size(), 90u);
    EXPECT_EQ(filled.points[0], (PolyPoint { 0, 0 }));
    EXPECT_EQ(filled.points[1], (PolyPoint { 10, 5 }));
    for (size_t i = 2; i < 90; ++i) EXPECT_EQ(filled.points[i], (PolyPoint { 5, 30 })) << "vertex " << i + 1;
    EXPECT_EQ(filled.settings.fillStyle, FillStyle::Solid);
    OutlinePolygon(target.drawing);
    EXPECT_EQ(target.canvas->calls.back().kind, DrawCall::Polyline);
    // The outline is an open polyline over the same 90 points.
    EXPECT_EQ(target.canvas->calls.back().points, filled.points);
}

TEST(Polygon, RecordingDrawsNothingAndASecondMoveRestarts) {
    RecordingTarget target({ 0, 0, 100, 100 });
    SetPenWidth(target.drawing, 5); // recorded vertices take no pen offset
    BeginPolygon(target.drawing);
    PenMoveTo(target.drawing, 1, 1);
    PenLineTo(target.drawing, 2, 2);
    PenMoveTo(target.drawing, 7, 8);
    PenLineTo(target.drawing, 9, 9);
    EndPolygon(target.drawing);
    // Between BeginPolygon and EndPolygon, moves and lines only record vertices. The second move
    // discards the first two and starts again at (7, 8), stored in slot 1 without pen offset.
    // After EndPolygon, polygonCount reads -1 and lastPolygonCount keeps the two recorded.
    EXPECT_TRUE(target.canvas->calls.empty());
    EXPECT_EQ(target.drawing.state.lastPolygonCount, 2);
    EXPECT_EQ(target.drawing.state.polygon[1], (PolyPoint { 7, 8 }));
    EXPECT_EQ(target.drawing.state.polygonCount, -1);
}

TEST(Polygon, MoreThanNinetyVerticesKeepTheFirstNinety) {
    RecordingTarget target({ 0, 0, 100, 100 });
    BeginPolygon(target.drawing);
    PenMoveTo(target.drawing, 0, 0);
    for (int32_t i = 1; i < 100; ++i) PenLineTo(target.drawing, i, i);
    EndPolygon(target.drawing);
    EXPECT_EQ(target.drawing.state.lastPolygonCount, 90);
    OutlinePolygon(target.drawing);
    // Recording stops at 90 vertices: the move to (0, 0) plus lines up to (89, 89).
    EXPECT_EQ(target.canvas->calls.back().points.back(), (PolyPoint { 89, 89 }));
}

TEST(Polygon, NothingRecordedDrawsNothing) {
    RecordingTarget target;
    EndPolygon(target.drawing); // without BeginPolygon
    FillPolygon(target.drawing);
    BeginPolygon(target.drawing);
    EndPolygon(target.drawing);
    OutlinePolygon(target.drawing);
    // Neither an EndPolygon without a Begin nor an empty recording leaves anything to fill or
    // outline.
    EXPECT_TRUE(target.canvas->calls.empty());
}

TEST(Target, NoTargetDrawsNothingAndMeasuresZero) {
    Drawing drawing;
    drawing.hooks.provider = [] { return CanvasTarget {}; };
    BeginImage(drawing);
    DrawRectFilled(drawing, { 0, 0, 5, 5 }, kSolidFill);
    PenMoveTo(drawing, 1, 1);
    PenLineTo(drawing, 2, 2);
    DrawTextAtPen(drawing, "x");
    EndImage(drawing);
    // A provider that returns an empty CanvasTarget makes every call do nothing and makes text
    // measure 0. A null provider does the same.
    EXPECT_EQ(TextWidthOf(drawing, "abc"), 0);
    drawing.hooks.provider = nullptr;
    DrawOvalOutline(drawing, { 0, 0, 5, 5 }); // nor without any provider
    EXPECT_EQ(TextWidthOf(drawing, "abc"), 0);
}

TEST(Target, CaptureModeDrawsIntoTheDragImageAtTheSelectedControlsPlace) {
    RecordingTarget target({ 16, 392, 97, 446 });
    test_support::RecordingCanvas dragImage;
    target.drawing.hooks.capture = &dragImage;
    EXPECT_TRUE(CaptureModeOn(target.drawing));
    DrawRectFilled(target.drawing, { 20, 400, 30, 410 }, kSolidFill);
    target.drawing.hooks.capture = nullptr;
    EXPECT_FALSE(CaptureModeOn(target.drawing));
    EXPECT_TRUE(target.canvas->calls.empty());
    ASSERT_EQ(dragImage.calls.size(), 1u);
    // The control's top-left corner (left 392, top 16) is taken off, so x 400 becomes 8 and y 20
    // becomes 4. The drawing goes only into the drag image while the capture hook is set.
    EXPECT_EQ(dragImage.calls[0].x1, 8);
    EXPECT_EQ(dragImage.calls[0].y1, 4);
}

} // namespace
} // namespace bandex
