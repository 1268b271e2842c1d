#include "core/graphics/map_drawing.h"

#include "core/graphics/drawing_primitives.h"

namespace bandex {

namespace {

void DrawText(const MapText& text) {
    PenMoveTo(text.pen.x, text.pen.y);
    DrawTextAtPen(text.text);
}

void DrawLine(const MapLine& line) {
    PenMoveTo(line.from.x, line.from.y);
    PenLineTo(line.to.x, line.to.y);
}

} // namespace

void DrawMapLayout(const MapLayout& layout) {
    // The map's small text size is its own: the next picture drawn (the gel's
    // number, say) keeps the size it had before.
    const int32_t textSizeBefore = Drawing().textSize;
    SetTextFontCode(kMapFontCode);
    SetTextSizeCode(kMapTextSizeCode);
    SetSmoothLines(true);
    if (layout.circular) {
        DrawOvalOutline(layout.circleBox);
    } else {
        DrawLine(layout.axis);
    }
    for (const MapText& text : layout.headings) DrawText(text);
    for (const MapLine& tick : layout.ticks) DrawLine(tick);
    for (const MapLabel& label : layout.siteLabels) DrawText(label.text);
    for (const MapLabel& label : layout.sizeLabels) DrawText(label.text);
    for (const MapText& text : layout.enzymeTable) DrawText(text);
    Drawing().textSize = textSizeBefore;
}

} // namespace bandex
