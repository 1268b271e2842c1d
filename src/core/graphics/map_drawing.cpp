#include "core/graphics/map_drawing.h"

#include "core/graphics/drawing_primitives.h"

namespace bandex {

namespace {

void DrawText(Drawing& drawing, const MapText& text) {
    PenMoveTo(drawing, text.pen.x, text.pen.y);
    DrawTextAtPen(drawing, text.text);
}

void DrawLine(Drawing& drawing, const MapLine& line) {
    PenMoveTo(drawing, line.from.x, line.from.y);
    PenLineTo(drawing, line.to.x, line.to.y);
}

} // namespace

void DrawMapLayout(Drawing& drawing, const MapLayout& layout) {
    // The map's small text size is its own: the next picture drawn (the gel's
    // number, say) keeps the size it had before.
    const int32_t textSizeBefore = drawing.state.textSize;
    SetTextFontCode(drawing, kMapFontCode);
    SetTextSizeCode(drawing, kMapTextSizeCode);
    SetSmoothLines(drawing, true);
    if (layout.circular) {
        DrawOvalOutline(drawing, layout.circleBox);
    } else {
        DrawLine(drawing, layout.axis);
    }
    for (const MapText& text : layout.headings) DrawText(drawing, text);
    for (const MapLine& tick : layout.ticks) DrawLine(drawing, tick);
    for (const MapLabel& label : layout.siteLabels) DrawText(drawing, label.text);
    for (const MapLabel& label : layout.sizeLabels) DrawText(drawing, label.text);
    for (const MapText& text : layout.enzymeTable) DrawText(drawing, text);
    drawing.state.textSize = textSizeBefore;
}

} // namespace bandex
