// The pictures of the sizes window drawn with the primitives: the axes, the
// marker bands where their distance and size put them, the curve kept inside
// its frame, the unknown bands read off it, and the table for a report.

#include "core/graphics/recording_canvas.h"
#include "core/graphics/standard_curve_drawing.h"
#include "core/sizes/sizes_texts.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::DrawCall;
using test_support::RecordingTarget;

constexpr Rect kPlotAt { 12, 428, 388, 860 }; // the curve's picture: 432 by 376 at 428, 12

SizesSheet MeasuredSheet() {
    SizesSheet sheet; // SPP1
    MarkerDistances(sheet)[0] = "1.8"; // 8510 bp
    MarkerDistances(sheet)[4] = "4.2"; // 3540 bp
    MarkerDistances(sheet)[11] = "7.6"; // 980 bp
    sheet.unknownBands
        = { { 2, 1, "5" }, { 2, 2, "14" } }; // the second far beyond the markers, off the bottom
    return sheet;
}

bool Within(const Rect& area, int32_t x, int32_t y) {
    return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

TEST(StandardCurveDrawing, ThePlotFrameTurnsDistanceAndSizeIntoPoints) {
    const PlotFrame frame = PlotFrameIn(kPlotAt);
    EXPECT_EQ(PlotPoint(frame, 0, kPlotShortestSize), (PolyPoint { frame.area.left, frame.area.bottom }));
    EXPECT_EQ(PlotPoint(frame, kLongestDistance, kPlotLongestSize),
        (PolyPoint { frame.area.right, frame.area.top }));
    const PolyPoint middle = PlotPoint(frame, 7.0, std::sqrt(kPlotShortestSize * kPlotLongestSize));
    EXPECT_NEAR(middle.x, (frame.area.left + frame.area.right) / 2.0, 0.5);
    EXPECT_NEAR(middle.y, (frame.area.top + frame.area.bottom) / 2.0, 0.5);
}

TEST(StandardCurveDrawing, MarkerBandsCurveAndUnknownsLandWhereTheirValuesPutThem) {
    RecordingTarget target { kPlotAt };
    const SizesSheet sheet = MeasuredSheet();
    const SizesResult result = WorkOutSizes(sheet);
    ASSERT_TRUE(result.curve);
    BeginImage(target.drawing);
    DrawStandardCurve(target.drawing, kPlotAt, result);
    EndImage(target.drawing);
    const PlotFrame frame = PlotFrameIn(kPlotAt);
    const auto toWindow = [](const DrawCall& c) {
        return PolyPoint { c.x1 + kPlotAt.left, c.y1 + kPlotAt.top };
    };

    // A filled square centred on each marker band measured (and one in the legend).
    std::vector<PolyPoint> squares;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Rectangle))
        if (c.settings.fillStyle == FillStyle::Solid && c.x2 - c.x1 == 7 && c.y2 - c.y1 == 7)
            squares.push_back({ toWindow(c).x + 3, toWindow(c).y + 3 });
    for (const MarkerPoint& p : result.markerPoints) {
        const PolyPoint at = PlotPoint(frame, p.distance, p.size);
        EXPECT_NE(std::find(squares.begin(), squares.end(), at), squares.end()) << p.size << " bp";
    }
    EXPECT_EQ(squares.size(), result.markerPoints.size() + 1);

    // A ring on the curve for the unknown band inside the frame; the one read
    // below 100 bp lies outside it and has none.
    std::vector<PolyPoint> rings;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Ellipse))
        rings.push_back({ toWindow(c).x + 4, toWindow(c).y + 4 });
    const PolyPoint unknown = PlotPoint(frame, 5.0, result.readings[0]->size);
    EXPECT_NE(std::find(rings.begin(), rings.end(), unknown), rings.end());
    EXPECT_EQ(rings.size(), 2u) << "the band inside the frame and the legend's";

    // Every line stays inside the picture's frame or on its labels' side of it.
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Line)) {
        EXPECT_TRUE(Within({ 0, 0, kPlotAt.bottom - kPlotAt.top, kPlotAt.right - kPlotAt.left }, c.x1, c.y1));
        EXPECT_TRUE(Within({ 0, 0, kPlotAt.bottom - kPlotAt.top, kPlotAt.right - kPlotAt.left }, c.x2, c.y2));
    }
    // The curve: blue, two pixels wide, inside the frame.
    int curveLines = 0;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Line)) {
        if (c.settings.penColour != Rgb { 0, 0, 255 } || c.settings.penWidth != 2) continue;
        ++curveLines;
        EXPECT_TRUE(Within(frame.area, c.x1 + kPlotAt.left, c.y1 + kPlotAt.top));
        EXPECT_TRUE(Within(frame.area, c.x2 + kPlotAt.left, c.y2 + kPlotAt.top));
    }
    EXPECT_EQ(curveLines, 2) << "the straight line, and the legend's sample";

    std::vector<std::string> texts;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Text)) texts.push_back(c.text);
    for (const char* expected : { "Size (bp)", "Distance (ruler units)", "100", "50000", "0", "14",
             "Marker band", "Unknown band", "Straight line" })
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

// A marker band measured but left out of the curve is drawn where it lies,
// as an open square the legend explains, and the curve does not go through it.
TEST(StandardCurveDrawing, ABandLeftOutIsAnOpenSquare) {
    RecordingTarget target { kPlotAt };
    SizesSheet sheet;
    sheet.marker = 2; // 21800 bp (beyond the log range), 7520, 5930, ...
    MarkerDistances(sheet)[0] = "2";
    MarkerDistances(sheet)[1] = "3";
    MarkerDistances(sheet)[2] = "4";
    const SizesResult result = WorkOutSizes(sheet);
    BeginImage(target.drawing);
    DrawStandardCurve(target.drawing, kPlotAt, result);
    EndImage(target.drawing);
    const PolyPoint leftOut = PlotPoint(PlotFrameIn(kPlotAt), 2, 21800);
    int open = 0, filled = 0;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Rectangle)) {
        if (c.x2 - c.x1 != 7 || c.y2 - c.y1 != 7) continue;
        const PolyPoint centre { c.x1 + kPlotAt.left + 3, c.y1 + kPlotAt.top + 3 };
        if (c.settings.fillStyle == FillStyle::Solid) ++filled;
        if (c.settings.fillStyle == FillStyle::None) {
            ++open;
            if (open == 1) {
                EXPECT_EQ(centre, leftOut);
            }
        }
    }
    EXPECT_EQ(filled, 3) << "the two bands in the curve and the legend's";
    EXPECT_EQ(open, 2) << "the band left out and the legend's";
    std::vector<std::string> texts;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Text)) texts.push_back(c.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Left out of the curve"), texts.end());
}

TEST(StandardCurveDrawing, PointToPointBendsAtEveryMarkerBand) {
    RecordingTarget target { kPlotAt };
    SizesSheet sheet = MeasuredSheet();
    sheet.curve = CurveKind::PointToPoint;
    BeginImage(target.drawing);
    DrawStandardCurve(target.drawing, kPlotAt, WorkOutSizes(sheet));
    EndImage(target.drawing);
    int curveLines = 0;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Line))
        if (c.settings.penColour == Rgb { 0, 0, 255 } && c.settings.penWidth == 2) ++curveLines;
    // From the left edge to 1.8, 4.2, 7.6 and on to the frame: four pieces, and the legend's.
    EXPECT_EQ(curveLines, 5);
}

TEST(StandardCurveDrawing, WithoutACurveThePictureSaysWhatIsMissing) {
    RecordingTarget target { kPlotAt };
    SizesSheet sheet;
    MarkerDistances(sheet)[0] = "1.8";
    BeginImage(target.drawing);
    DrawStandardCurve(target.drawing, kPlotAt, WorkOutSizes(sheet));
    EndImage(target.drawing);
    std::vector<std::string> texts;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Text)) texts.push_back(c.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Measure at least two marker bands to draw the curve."),
        texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Straight line"), 0);
}

// The table lists every marker band with its distance and whether the curve
// goes through it, and each unknown band measured with its lane and band, one
// after the other however many rows the window has; it is as long as it needs.
TEST(StandardCurveDrawing, TheTableListsTheMarkerBandsAndTheBandsMeasuredWithTheirLanes) {
    SizesSheet sheet = MeasuredSheet();
    for (int32_t band = 3; band <= 40; ++band) sheet.unknownBands.push_back({ 4, band, "" });
    for (int32_t band = 20; band <= 40; ++band)
        sheet.unknownBands[static_cast<std::size_t>(band - 1)].distance = DistanceText(2 + band * 0.1);
    const SizesResult result = WorkOutSizes(sheet);
    const int32_t height = SizesTableHeight(sheet, result);
    EXPECT_GT(height, 23 * 18) << "23 bands measured: longer than the 15 marker bands";
    const Rect tableAt { 8, 8, 8 + height, 452 };
    RecordingTarget target { tableAt };
    BeginImage(target.drawing);
    DrawSizesTable(target.drawing, tableAt, sheet, result);
    EndImage(target.drawing);
    std::vector<std::string> texts;
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Text)) texts.push_back(c.text);
    for (const std::string& expected :
        { std::string("Phage SPP1 cut with EcoRI"), "Straight line, r² = " + FitText(*result.curve->rSquared),
            std::string("8510 bp"), std::string("360 bp"), std::string("1.80"), std::string("7.60"),
            std::string("5.00"), ReadingText(*result.readings[0]), ReadingText(*result.readings[1]),
            std::string("Lane"), std::string("Use"), std::string("✓"), std::string("6.00"),
            std::string("* Beyond the marker bands: extrapolated, less reliable.") })
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "4"), 21) << "the lane of each band of lane 4 measured";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "✓"), 15) << "every SPP1 band is in the curve";
    for (const DrawCall& c : target.canvas->OfKind(DrawCall::Text)) {
        EXPECT_GE(c.x1, 0);
        EXPECT_LT(c.y1, tableAt.bottom - tableAt.top) << c.text;
        EXPECT_LT(c.x1, tableAt.right - tableAt.left) << c.text;
    }
}

} // namespace
} // namespace bandex
