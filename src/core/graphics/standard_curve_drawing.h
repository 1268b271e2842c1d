#pragma once

// The pictures of the sizes window: the standard curve (log size against
// distance, the marker bands, the curve through them, the unknown bands read
// off it) and, for a lab report, the table of distances and sizes drawn in
// place of the window's fields. Both are drawn with the primitives on the
// selected control, in the window's coordinates.

#include "core/graphics/drawing_primitives.h"
#include "core/sizes/sizes_sheet.h"
#include "core/types/shared_types.h"

namespace bandex {

// The part of the curve's picture that holds the axes' ranges: distance 0 to
// 14 ruler units across, 100 bp to 50 000 bp upwards on a log scale.
struct PlotFrame {
    Rect area; // window coordinates
    // Where a distance and a size land (they may lie outside the area).
    double X(double distance) const;
    double Y(double size) const;
};

constexpr double kPlotShortestSize = 100.0;
constexpr double kPlotLongestSize = 50000.0;

// The frame of a curve picture placed at `picture` (window coordinates).
PlotFrame PlotFrameIn(const Rect& picture);

// The point a value lands on, to the pixel.
PolyPoint PlotPoint(const PlotFrame& frame, double distance, double size);

// Draws the axes, the marker bands measured, the curve and the unknown bands
// on the selected control, whose place is `picture`.
void DrawStandardCurve(Drawing& drawing, const Rect& picture, const SizesResult& result);

// Draws the marker, the curve's kind and the rows of distances and sizes as a
// table on the selected control (the window's fields, drawn for a report):
// every marker band, whether the curve goes through it, and each unknown
// band measured with its lane.
void DrawSizesTable(Drawing& drawing, const Rect& place, const SizesSheet& sheet, const SizesResult& result);

// The height the table needs (it may be longer than the window's fields).
int32_t SizesTableHeight(const SizesSheet& sheet, const SizesResult& result);

} // namespace bandex
