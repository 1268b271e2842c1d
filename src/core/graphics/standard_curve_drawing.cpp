/*
 * Draws the sizes window's standard-curve plot and the table that stands in for its fields in a
 * report. DrawStandardCurve builds a PlotFrame inset from the picture, which maps distance
 * linearly and size logarithmically to window pixels. It then draws the grid and axes, the curve,
 * the marker squares, the unknown bands with their reading lines, and the legend, in that order.
 * DrawSizesTable writes fixed header rows, then two column groups side by side: marker bands on
 * the left and measured unknown bands on the right. SizesTableHeight counts rows the same way, so
 * the caller can make room before drawing. Colour, pen width and smoothing are set on the Drawing
 * as each step needs them.
 */
#include "core/graphics/standard_curve_drawing.h"

#include "core/graphics/colour_codes.h"
#include "core/graphics/drawing_primitives.h"
#include "core/sizes/sizes_texts.h"
#include "core/strings/aid_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace bandex {
namespace {

// Colour numbers for SetDrawColour; the grid's grey is set as an RGB triple instead.
constexpr int32_t kBlack = 33;
constexpr int32_t kRed = 205;
constexpr int32_t kBlue = 409;
constexpr Rgb kGridGrey { 215, 215, 215 };

// Sizes in base pairs that get a horizontal grid line and a label; they run from kPlotShortestSize
// to kPlotLongestSize.
constexpr std::array<double, 9> kSizeGrid { 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000 };
constexpr int32_t kDistanceLabelStep = 2; // labels every 2 units, as on the ruler

// Texts of group 757.
constexpr int32_t kSizeAxis = 13;
constexpr int32_t kDistanceAxis = 14;
constexpr int32_t kMarkerBandWord = 15;
constexpr int32_t kUnknownBandWord = 16;
constexpr int32_t kStraightLineWord = 17;
constexpr int32_t kPointToPointWord = 18;
constexpr int32_t kNoCurveYet = 19;
constexpr int32_t kDistanceWord = 20;
constexpr int32_t kKindAndFit = 27;
constexpr int32_t kBeyondFootnote = 12;
constexpr int32_t kMarkerBandsTitle = 28;
constexpr int32_t kUnknownBandsTitle = 29;
constexpr int32_t kSizeWord = 30;
constexpr int32_t kBandWord = 31;
constexpr int32_t kInCurveMark = 34;
constexpr int32_t kLeftOutWord = 35;
constexpr int32_t kLaneWord = 36;
constexpr int32_t kUseWord = 37;

// Clamps to plus or minus one million pixels before rounding, so a value far off the plot still
// fits an int32_t. One such value is the Y of a size near zero, whose logarithm heads toward minus
// infinity.
int32_t Round(double value) {
    return static_cast<int32_t>(std::lround(std::clamp(value, -1e6, 1e6)));
}

void Line(Drawing& drawing, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    PenMoveTo(drawing, x1, y1);
    PenLineTo(drawing, x2, y2);
}

void TextAt(Drawing& drawing, int32_t x, int32_t baseline, const std::string& text) {
    PenMoveTo(drawing, x, baseline);
    DrawTextAtPen(drawing, text);
}

struct Segment {
    double x1, y1, x2, y2;
};

// The part of a segment inside the area (Liang and Barsky), if any.
std::optional<Segment> Clipped(Segment s, const Rect& area) {
    // Each edge pair is p, the segment's change along that edge's outward direction, and q, how
    // far the start lies inside that edge.
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0.0, t1 = 1.0;
    const std::array<std::pair<double, double>, 4> edges { { { -dx, s.x1 - area.left },
        { dx, area.right - s.x1 }, { -dy, s.y1 - area.top }, { dy, area.bottom - s.y1 } } };
    for (const auto& [p, q] : edges) {
        // A p of zero means the segment runs parallel to that edge: it is wholly outside if its
        // start is, and otherwise this edge cannot cut it.
        if (p == 0.0) {
            if (q < 0.0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        // With p negative the segment enters through this edge, so t0 rises; with p positive it
        // leaves, so t1 falls. Example: x from -10 to 10 with area.left 0 gives p -20, q -10, t
        // 0.5, so the drawn part starts at x 0.
        if (p < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Entering after leaving means the segment misses the area.
        if (t0 > t1) return std::nullopt;
    }
    return Segment { s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy };
}

void ClippedLine(
    Drawing& drawing, const PlotFrame& frame, double d1, double logSize1, double d2, double logSize2) {
    // The curve works in log size, so each end is turned back into a size for Y. Clipping happens
    // in window pixels before rounding, so a curve that leaves the plot stops at its edge instead
    // of crossing the labels.
    const Segment whole { frame.X(d1), frame.Y(std::pow(10.0, logSize1)), frame.X(d2),
        frame.Y(std::pow(10.0, logSize2)) };
    if (const std::optional<Segment> part = Clipped(whole, frame.area))
        Line(drawing, Round(part->x1), Round(part->y1), Round(part->x2), Round(part->y2));
}

// Inclusive on every edge, so a point on the outline still gets its mark.
bool Inside(const Rect& area, PolyPoint p) {
    return p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom;
}

std::string GridLabel(double size) {
    // Grid sizes are whole numbers; the cast keeps to_string from writing decimals such as
    // 100.000000.
    return std::to_string(static_cast<long long>(size));
}

void DrawAxes(Drawing& drawing, const Rect& picture, const PlotFrame& frame) {
    const Rect& area = frame.area;
    SetPenWidth(drawing, 1);
    SetDrawRgb(drawing, TripleFromRgb(kGridGrey));
    // The grey grid is drawn first, then the black outline and labels over it. Only inner whole
    // distances get grid lines, because the outline already draws 0 and kLongestDistance.
    for (int32_t d = 1; d < static_cast<int32_t>(kLongestDistance); ++d) {
        const int32_t x = Round(frame.X(d));
        Line(drawing, x, area.top, x, area.bottom);
    }
    for (double size : kSizeGrid) {
        const int32_t y = Round(frame.Y(size));
        Line(drawing, area.left, y, area.right, y);
    }
    SetDrawColour(drawing, kBlack);
    DrawRectOutline(drawing, area);
    for (int32_t d = 0; d <= static_cast<int32_t>(kLongestDistance); d += kDistanceLabelStep) {
        const std::string label = std::to_string(d);
        // Distance labels are centred under their grid line; size labels end 6 pixels left of the
        // plot, with their baseline 6 below the line so they sit about centred on it.
        TextAt(drawing, Round(frame.X(d)) - TextWidthOf(drawing, label) / 2, area.bottom + 18, label);
    }
    for (double size : kSizeGrid) {
        const std::string label = GridLabel(size);
        TextAt(drawing, area.left - 6 - TextWidthOf(drawing, label), Round(frame.Y(size)) + 6, label);
    }
    // The size title sits above the plot's top-left corner and the distance title is centred below
    // the distance labels. This is why PlotFrameIn leaves 44 pixels at the bottom.
    TextAt(drawing, picture.left + 6, area.top - 10, AidText(kSizesTexts, kSizeAxis));
    const std::string distance = AidText(kSizesTexts, kDistanceAxis);
    TextAt(
        drawing, (area.left + area.right - TextWidthOf(drawing, distance)) / 2, area.bottom + 36, distance);
}

void DrawCurve(Drawing& drawing, const PlotFrame& frame, const StandardCurve& curve) {
    SetDrawColour(drawing, kBlue);
    SetPenWidth(drawing, 2);
    SetSmoothLines(drawing, true);
    // Through the distances where the curve bends, from one edge to the other.
    std::vector<double> at { 0.0 };
    // A point-to-point curve also bends at each marker distance strictly inside the range, taken
    // in the order of curve.points. Each neighbouring pair of distances becomes one clipped
    // segment.
    if (curve.kind == CurveKind::PointToPoint)
        for (const MarkerPoint& p : curve.points)
            if (p.distance > 0.0 && p.distance < kLongestDistance) at.push_back(p.distance);
    at.push_back(kLongestDistance);
    for (std::size_t i = 1; i < at.size(); ++i)
        ClippedLine(
            drawing, frame, at[i - 1], CurveLogSize(curve, at[i - 1]), at[i], CurveLogSize(curve, at[i]));
    // Later drawing expects thin, unsmoothed lines, so both settings are reset.
    SetSmoothLines(drawing, false);
    SetPenWidth(drawing, 1);
}

void MarkerSquare(Drawing& drawing, PolyPoint p) {
    // A filled square from 3 pixels before to 4 after the point in each direction; LeftOutSquare
    // uses the same bounds as an outline.
    DrawRectFilled(drawing, { p.y - 3, p.x - 3, p.y + 4, p.x + 4 }, kSolidFill);
}

// A marker band measured but left out of the curve: the square's outline only.
void LeftOutSquare(Drawing& drawing, PolyPoint p) {
    DrawRectOutline(drawing, { p.y - 3, p.x - 3, p.y + 4, p.x + 4 });
}

void UnknownRing(Drawing& drawing, PolyPoint p) {
    DrawOvalOutline(drawing, { p.y - 4, p.x - 4, p.y + 5, p.x + 5 });
}

void DrawMarkers(Drawing& drawing, const PlotFrame& frame, const SizesResult& result) {
    SetDrawColour(drawing, kBlack);
    for (const MarkerPoint& point : result.markerPoints) {
        const PolyPoint p = PlotPoint(frame, point.distance, point.size);
        // Points off the plot are skipped rather than clipped, so no partial square lands on the
        // outline.
        if (Inside(frame.area, p)) MarkerSquare(drawing, p);
    }
    for (const MarkerPoint& point : result.leftOutPoints) {
        const PolyPoint p = PlotPoint(frame, point.distance, point.size);
        if (Inside(frame.area, p)) LeftOutSquare(drawing, p);
    }
}

// Each unknown band on the curve, with the lines by which its size is read:
// up from its distance and across to the size axis.
void DrawUnknowns(Drawing& drawing, const PlotFrame& frame, const SizesResult& result) {
    SetDrawColour(drawing, kRed);
    for (std::size_t row = 0; row < result.readings.size(); ++row) {
        // Rows that lack a distance or a reading have nothing to plot.
        if (!result.readings[row] || !result.unknownDistances[row]) continue;
        const double d = *result.unknownDistances[row];
        const double logSize = std::log10(result.readings[row]->size);
        const double bottomLog = std::log10(kPlotShortestSize);
        // The vertical line runs up from the plot's bottom (kPlotShortestSize) to the reading; the
        // horizontal one runs from distance 0 across to it. Both are clipped, so a reading above
        // the plot still leaves its vertical line in view.
        ClippedLine(drawing, frame, d, bottomLog, d, logSize);
        ClippedLine(drawing, frame, 0.0, logSize, d, logSize);
        const PolyPoint p = PlotPoint(frame, d, result.readings[row]->size);
        if (Inside(frame.area, p)) UnknownRing(drawing, p);
    }
}

void DrawLegend(Drawing& drawing, const PlotFrame& frame, const SizesResult& result) {
    const std::string marker = AidText(kSizesTexts, kMarkerBandWord);
    const std::string unknown = AidText(kSizesTexts, kUnknownBandWord);
    const std::string leftOut
        = result.leftOutPoints.empty() ? std::string() : AidText(kSizesTexts, kLeftOutWord);
    std::string curve;
    if (result.curve)
        curve = AidText(kSizesTexts,
            result.curve->kind == CurveKind::StraightLine ? kStraightLineWord : kPointToPointWord);
    // The width is 36 pixels plus the widest text, covering the symbol and the gap to textX at
    // box.left + 30.
    const int32_t width = 36
        + std::max({ TextWidthOf(drawing, marker), TextWidthOf(drawing, unknown), TextWidthOf(drawing, curve),
            TextWidthOf(drawing, leftOut) });
    // Two rows always, plus one for left-out points and one for the curve. With three rows the box
    // runs from top+6 to top+64, 58 pixels high.
    const int32_t rows = 2 + (curve.empty() ? 0 : 1) + (leftOut.empty() ? 0 : 1);
    const Rect box { frame.area.top + 6, frame.area.right - 6 - width, frame.area.top + 10 + 18 * rows,
        frame.area.right - 6 };
    // The box is cleared first, so grid lines and points beneath it do not show through.
    ClearRect(drawing, box);
    SetDrawColour(drawing, kBlack);
    DrawRectOutline(drawing, box);
    const int32_t x = box.left + 8;
    const int32_t textX = box.left + 30;
    // Rows are 18 pixels apart and each text's baseline is 6 below its row's middle, matching the
    // box's 18 pixels per row.
    int32_t middle = box.top + 13;
    MarkerSquare(drawing, { x + 8, middle });
    TextAt(drawing, textX, middle + 6, marker);
    middle += 18;
    SetDrawColour(drawing, kRed);
    UnknownRing(drawing, { x + 8, middle });
    SetDrawColour(drawing, kBlack);
    TextAt(drawing, textX, middle + 6, unknown);
    if (!leftOut.empty()) {
        middle += 18;
        LeftOutSquare(drawing, { x + 8, middle });
        TextAt(drawing, textX, middle + 6, leftOut);
    }
    if (curve.empty()) return;
    middle += 18;
    SetDrawColour(drawing, kBlue);
    SetPenWidth(drawing, 2);
    Line(drawing, x, middle, x + 16, middle);
    SetPenWidth(drawing, 1);
    SetDrawColour(drawing, kBlack);
    TextAt(drawing, textX, middle + 6, curve);
}

} // namespace

// Linear: distance 0 falls on the left edge and kLongestDistance on the right.
double PlotFrame::X(double distance) const {
    return area.left + distance / kLongestDistance * (area.right - area.left);
}

// Logarithmic, with kPlotShortestSize at the bottom and kPlotLongestSize at the top. Example: 1000
// bp in an area 300 pixels high lies log10(10)/log10(500), about 0.37, of the way up, so 111
// pixels above the bottom.
double PlotFrame::Y(double size) const {
    const double low = std::log10(kPlotShortestSize), high = std::log10(kPlotLongestSize);
    return area.bottom - (std::log10(size) - low) / (high - low) * (area.bottom - area.top);
}

PlotFrame PlotFrameIn(const Rect& picture) {
    // The insets leave 58 pixels on the left for the size labels, 28 above for the size title, 44
    // below for the distance labels and title, and 16 on the right.
    return { Rect { picture.top + 28, picture.left + 58, picture.bottom - 44, picture.right - 16 } };
}

PolyPoint PlotPoint(const PlotFrame& frame, double distance, double size) {
    return { Round(frame.X(distance)), Round(frame.Y(size)) };
}

void DrawStandardCurve(Drawing& drawing, const Rect& picture, const SizesResult& result) {
    const PlotFrame frame = PlotFrameIn(picture);
    // Order matters: the grid lies under everything, and the legend, drawn after the points,
    // covers whatever falls in its corner.
    DrawAxes(drawing, picture, frame);
    if (result.curve) DrawCurve(drawing, frame, *result.curve);
    DrawMarkers(drawing, frame, result);
    // Unknown bands are drawn only when there is a curve to read them off.
    if (result.curve) DrawUnknowns(drawing, frame, result);
    DrawLegend(drawing, frame, result);
    if (!result.curve) {
        SetDrawColour(drawing, kBlack);
        const std::string note = AidText(kSizesTexts, kNoCurveYet);
        TextAt(drawing, (frame.area.left + frame.area.right - TextWidthOf(drawing, note)) / 2,
            (frame.area.top + frame.area.bottom) / 2, note);
    }
}

namespace {

constexpr int32_t kTableRowPitch = 18;
// The header's steps in DrawSizesTable add up to this: 16 to the marker line, 18 to the curve, 26
// to the titles, 18 to the headings and 20 to the first row.
constexpr int32_t kTableHeading = 98; // the marker, the curve, the titles and the column headings
// The 8-pixel gap before the footnote plus the footnote's 18-pixel row.
constexpr int32_t kTableFootnote = 26;

// The unknown bands with a distance, in the order of the window's rows.
std::vector<std::size_t> MeasuredRows(const SizesResult& result) {
    std::vector<std::size_t> rows;
    // Original row indices are kept so the table lists measured bands one under another while
    // still reaching each band's lane, distance and reading.
    for (std::size_t row = 0; row < result.unknownDistances.size(); ++row)
        if (result.unknownDistances[row]) rows.push_back(row);
    return rows;
}

int32_t TableRows(const SizesSheet& sheet, const SizesResult& result) {
    // The two column groups run side by side, so the longer of the two lists sets the height.
    return std::max(SheetMarker(sheet).count, static_cast<int32_t>(MeasuredRows(result).size()));
}

} // namespace

int32_t SizesTableHeight(const SizesSheet& sheet, const SizesResult& result) {
    // Example: a marker of 10 bands and 3 measured unknown bands give 98 + 180 + 26 = 304 pixels.
    return kTableHeading + TableRows(sheet, result) * kTableRowPitch + kTableFootnote;
}

void DrawSizesTable(Drawing& drawing, const Rect& place, const SizesSheet& sheet, const SizesResult& result) {
    const int32_t left = place.left;
    // The columns of the window's fields: size, distance, in the curve; lane,
    // band, distance, size read.
    const std::array<int32_t, 7> column { left + 8, left + 96, left + 164, left + 198, left + 236, left + 274,
        left + 338 };
    SetDrawColour(drawing, kBlack);
    int32_t baseline = place.top + 16;
    TextAt(drawing, column[0], baseline, MarkerName(sheet));
    baseline += kTableRowPitch;
    // Without a curve its row stays blank, but the space is still taken, so the rest lies where
    // SizesTableHeight expects.
    if (result.curve) {
        const std::string kind = AidText(kSizesTexts,
            result.curve->kind == CurveKind::StraightLine ? kStraightLineWord : kPointToPointWord);
        // The fit is shown only for a straight line that has an r squared; otherwise only the
        // curve's kind is written.
        TextAt(drawing, column[0], baseline,
            result.curve->kind == CurveKind::StraightLine && result.curve->rSquared
                ? FillIn(AidText(kSizesTexts, kKindAndFit), { kind, FitText(*result.curve->rSquared) })
                : kind);
    }
    baseline += kTableRowPitch + 8;
    TextAt(drawing, column[0], baseline, AidText(kSizesTexts, kMarkerBandsTitle));
    TextAt(drawing, column[3], baseline, AidText(kSizesTexts, kUnknownBandsTitle));
    baseline += kTableRowPitch;
    const std::string distance = AidText(kSizesTexts, kDistanceWord);
    TextAt(drawing, column[0], baseline, AidText(kSizesTexts, kSizeWord));
    TextAt(drawing, column[1], baseline, distance);
    TextAt(drawing, column[2], baseline, AidText(kSizesTexts, kUseWord));
    TextAt(drawing, column[3], baseline, AidText(kSizesTexts, kLaneWord));
    TextAt(drawing, column[4], baseline, AidText(kSizesTexts, kBandWord));
    TextAt(drawing, column[5], baseline, distance);
    TextAt(drawing, column[6], baseline, AidText(kSizesTexts, kSizeAxis));
    Line(drawing, left + 4, baseline + 4, place.right - 4, baseline + 4);
    // From here, baseline is place.top + 98, the value kTableHeading assumes.
    baseline += kTableRowPitch + 2;

    const Marker& marker = SheetMarker(sheet);
    for (int32_t row = 0; row < marker.count; ++row) {
        const int32_t y = baseline + row * kTableRowPitch;
        TextAt(drawing, column[0], y, MarkerBandText(marker, row));
        const DistanceEntry entry = ReadDistance(MarkerDistances(sheet)[static_cast<std::size_t>(row)]);
        // A marker distance is written only when its entry reads as Valid.
        if (entry.state == DistanceState::Valid) TextAt(drawing, column[1], y, DistanceText(entry.value));
        if (InCurve(sheet, row)) TextAt(drawing, column[2], y, AidText(kSizesTexts, kInCurveMark));
    }
    // Only the bands measured, one after the other: a gel may have many more.
    bool beyond = false;
    const std::vector<std::size_t> measured = MeasuredRows(result);
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const std::size_t r = measured[i];
        const int32_t y = baseline + static_cast<int32_t>(i) * kTableRowPitch;
        // Lane and band are written only when the row lies within the sheet's unknown bands; the
        // distance is written regardless.
        if (r < sheet.unknownBands.size()) {
            TextAt(drawing, column[3], y, std::to_string(sheet.unknownBands[r].lane));
            TextAt(drawing, column[4], y, std::to_string(sheet.unknownBands[r].band));
        }
        TextAt(drawing, column[5], y, DistanceText(*result.unknownDistances[r]));
        if (result.readings[r]) {
            TextAt(drawing, column[6], y, ReadingText(*result.readings[r]));
            beyond = beyond || result.readings[r]->beyondMarkers;
        }
    }
    // The footnote goes 8 pixels below whichever column is longer.
    const int32_t footnote = baseline + TableRows(sheet, result) * kTableRowPitch + 8;
    if (beyond) TextAt(drawing, column[0], footnote, AidText(kSizesTexts, kBeyondFootnote));
}

} // namespace bandex
