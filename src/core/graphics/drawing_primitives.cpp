#include "core/graphics/drawing_primitives.h"

namespace bandex {

namespace {

constexpr Rgb kWhite { 255, 255, 255 };
constexpr Rgb kBlack { 0, 0, 0 };

// The target with its canvas, or nothing to draw on.
struct Target {
    CanvasTarget target = CurrentTarget();
    Canvas* canvas() const { return target.canvas.get(); }
    PolyPoint Convert(int32_t x, int32_t y) const {
        return { x - target.controlRect.left, y - target.controlRect.top };
    }
};

int32_t HalfPen(Canvas& canvas) {
    return canvas.Settings().penWidth / 2;
}

void UseDrawColour(Canvas& canvas, bool forFill) {
    CanvasSettings& settings = canvas.Settings();
    settings.penColour = Drawing().drawColour;
    if (forFill) settings.fillColour = Drawing().drawColour;
}

// The surplus vertices repeat the last recorded one, so a platform call
// through all 90 adds nothing to the shape. Nothing when none was recorded.
bool PadPolygon() {
    DrawState& state = Drawing();
    if (state.lastPolygonCount < 1) return false;
    for (int32_t i = state.lastPolygonCount + 1; i <= kPolygonCapacity; ++i)
        state.polygon[i] = state.polygon[state.lastPolygonCount];
    return true;
}

std::span<const PolyPoint> PolygonVertices() {
    return std::span<const PolyPoint>(Drawing().polygon).subspan(1, kPolygonCapacity);
}

} // namespace

DrawState& Drawing() {
    static DrawState state;
    return state;
}

void ResetDrawing() {
    Drawing() = DrawState {};
}

void BeginImage() {
    Target t;
    if (Canvas* canvas = t.canvas()) {
        CanvasSettings& settings = canvas->Settings();
        settings.penColour = kWhite;
        settings.fillColour = kWhite;
        settings.fillStyle = FillStyle::Solid;
        canvas->Rectangle(0, 0, canvas->Width(), canvas->Height());
    }
    Drawing().drawColour = kBlack;
}

void EndImage() {
    Target t;
    if (Canvas* canvas = t.canvas()) canvas->Present();
}

void SetPenWidth(int32_t width) {
    Target t;
    if (Canvas* canvas = t.canvas()) canvas->Settings().penWidth = width < 1 ? 1 : width;
}

void SetDrawColour(int32_t code) {
    if (auto colour = ColourFromCode(code)) Drawing().drawColour = *colour;
}

void SetDrawRgb(const ColourTriple& colour) {
    Drawing().drawColour = RgbFromTriple(colour);
}

void SetTextFontCode(int32_t code) {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    const char* family = code == kSystemFont ? "System" : code == kArialFont ? "Arial" : "MS Sans Serif";
    canvas->Settings().fontFamily = family;
}

void SetSmoothLines(bool smooth) {
    Target t;
    if (Canvas* canvas = t.canvas()) canvas->Settings().smoothLines = smooth;
}

void SetTextSizeCode(int32_t code) {
    Drawing().textSize = code == 10 ? 8 : code - 2;
}

void DrawTextAtPen(std::string_view text) {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    CanvasSettings& settings = canvas->Settings();
    settings.fontSize = Drawing().textSize;
    const int32_t height = canvas->TextHeight(text);
    canvas->Text({ settings.penPosition.x, settings.penPosition.y - height }, text, Drawing().drawColour);
}

int32_t TextWidthOf(std::string_view text) {
    Target t;
    Canvas* canvas = t.canvas();
    return canvas ? canvas->WindowTextWidth(text) : 0;
}

void PenMoveTo(int32_t x, int32_t y) {
    Target t;
    DrawState& state = Drawing();
    if (state.polygonCount >= 0) {
        state.polygonCount = 1;
        state.polygon[1] = t.Convert(x, y);
        return;
    }
    if (Canvas* canvas = t.canvas()) canvas->Settings().penPosition = t.Convert(x + HalfPen(*canvas), y);
}

void PenLineTo(int32_t x, int32_t y) {
    Target t;
    DrawState& state = Drawing();
    if (state.polygonCount >= 0) {
        // A full buffer keeps its 90 vertices rather than writing past its end.
        if (state.polygonCount < kPolygonCapacity) state.polygon[++state.polygonCount] = t.Convert(x, y);
        return;
    }
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(*canvas, false);
    const PolyPoint to = t.Convert(x + HalfPen(*canvas), y);
    canvas->Line(canvas->Settings().penPosition, to);
    canvas->Settings().penPosition = to;
}

void DrawRectOutline(const Rect& r) {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(*canvas, true);
    canvas->Settings().fillStyle = FillStyle::None;
    const PolyPoint from = t.Convert(r.left + HalfPen(*canvas), r.top);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Rectangle(from.x, from.y, to.x, to.y);
}

void DrawRectFilled(const Rect& r, int32_t fillCode) {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(*canvas, true);
    FillStyle& style = canvas->Settings().fillStyle;
    if (fillCode == kNoFill) style = FillStyle::None;
    if (fillCode == kSolidFill) style = FillStyle::Solid;
    if (fillCode == kCrossHatchFill) style = FillStyle::DiagonalCross;
    const PolyPoint from = t.Convert(r.left, r.top);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Rectangle(from.x, from.y, to.x, to.y);
}

void ClearRect(const Rect& r) {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    CanvasSettings& settings = canvas->Settings();
    settings.penColour = kWhite;
    settings.fillColour = kWhite;
    settings.fillStyle = FillStyle::Solid;
    const PolyPoint from = t.Convert(r.left, r.top);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Rectangle(from.x, from.y, to.x, to.y);
}

void DrawOvalOutline(const Rect& r) {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(*canvas, false);
    canvas->Settings().fillStyle = FillStyle::None;
    const int32_t w = HalfPen(*canvas);
    const PolyPoint from = t.Convert(r.left + w, r.top + w);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Ellipse(from.x, from.y, to.x, to.y);
}

void BeginPolygon() {
    Drawing().polygonCount = 0;
}

void EndPolygon() {
    DrawState& state = Drawing();
    state.lastPolygonCount = state.polygonCount < 0 ? 0 : state.polygonCount;
    state.polygonCount = -1;
}

void FillPolygon() {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas || !PadPolygon()) return;
    UseDrawColour(*canvas, true);
    canvas->Settings().fillStyle = FillStyle::Solid;
    canvas->Polygon(PolygonVertices());
}

void OutlinePolygon() {
    Target t;
    Canvas* canvas = t.canvas();
    if (!canvas || !PadPolygon()) return;
    UseDrawColour(*canvas, false);
    canvas->Polyline(PolygonVertices());
}

} // namespace bandex
