/*
 * Draws in window coordinates on whatever target the hooks give at each call, converting a point
 * by subtracting the target control's top-left corner. Drawing.state carries the draw colour, the
 * text size and the polygon buffer, while the pen width, pen position, font family and fill style
 * live in the canvas's settings and stay with that control. Between BeginPolygon and EndPolygon,
 * PenMoveTo and PenLineTo record vertices instead of drawing; FillPolygon or OutlinePolygon then
 * paints them.
 */
#include "core/graphics/drawing_primitives.h"

namespace bandex {

namespace {

constexpr Rgb kWhite { 255, 255, 255 };
constexpr Rgb kBlack { 0, 0, 0 };

// The target with its canvas, or nothing to draw on.
struct Target {
    // Asked again in every primitive, so a redirect or capture set between two calls takes effect
    // at the next one.
    explicit Target(const Drawing& drawing)
        : target(CurrentTarget(drawing)) { }
    CanvasTarget target;
    Canvas* canvas() const { return target.canvas.get(); }
    // With the control at left 40 and top 10, window point (45, 30) becomes (5, 20).
    PolyPoint Convert(int32_t x, int32_t y) const {
        return { x - target.controlRect.left, y - target.controlRect.top };
    }
};

// An integer half: width 1 gives 0 and width 3 gives 1. Primitives shift their start point by it.
int32_t HalfPen(Canvas& canvas) {
    return canvas.Settings().penWidth / 2;
}

void UseDrawColour(const DrawState& state, Canvas& canvas, bool forFill) {
    CanvasSettings& settings = canvas.Settings();
    settings.penColour = state.drawColour;
    if (forFill) settings.fillColour = state.drawColour;
}

// The surplus vertices repeat the last recorded one, so a platform call
// through all 90 adds nothing to the shape. Nothing when none was recorded.
bool PadPolygon(DrawState& state) {
    // With 4 vertices recorded, slots 5..90 copy vertex 4; this code counts from slot 1 and never
    // uses slot 0.
    if (state.lastPolygonCount < 1) return false;
    for (int32_t i = state.lastPolygonCount + 1; i <= kPolygonCapacity; ++i)
        state.polygon[i] = state.polygon[state.lastPolygonCount];
    return true;
}

std::span<const PolyPoint> PolygonVertices(const DrawState& state) {
    return std::span<const PolyPoint>(state.polygon).subspan(1, kPolygonCapacity);
}

} // namespace

CanvasTarget CurrentTarget(const Drawing& drawing) {
    return TargetOf(drawing.hooks);
}

bool CaptureModeOn(const Drawing& drawing) {
    return drawing.hooks.capture != nullptr;
}

void SelectDrawTarget(Drawing& drawing, int32_t window, int32_t control) {
    if (drawing.hooks.selector) drawing.hooks.selector(window, control);
}

void BeginImage(Drawing& drawing) {
    Target t(drawing);
    if (Canvas* canvas = t.canvas()) {
        CanvasSettings& settings = canvas->Settings();
        settings.penColour = kWhite;
        settings.fillColour = kWhite;
        settings.fillStyle = FillStyle::Solid;
        // Paints the whole canvas white, sized by the canvas itself rather than by the control's
        // rectangle.
        canvas->Rectangle(0, 0, canvas->Width(), canvas->Height());
    }
    // The draw colour goes back to black even when there is no canvas.
    drawing.state.drawColour = kBlack;
}

void EndImage(Drawing& drawing) {
    Target t(drawing);
    if (Canvas* canvas = t.canvas()) canvas->Present();
}

void SetPenWidth(Drawing& drawing, int32_t width) {
    Target t(drawing);
    // Widths below 1, for example 0 or -2, become 1.
    if (Canvas* canvas = t.canvas()) canvas->Settings().penWidth = width < 1 ? 1 : width;
}

void SetDrawColour(Drawing& drawing, int32_t code) {
    // An unknown code leaves the draw colour unchanged.
    if (auto colour = ColourFromCode(code)) drawing.state.drawColour = *colour;
}

void SetDrawRgb(Drawing& drawing, const ColourTriple& colour) {
    drawing.state.drawColour = RgbFromTriple(colour);
}

void SetTextFontCode(Drawing& drawing, int32_t code) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    // Any code other than the two named ones gives MS Sans Serif.
    const char* family = code == kSystemFont ? "System" : code == kArialFont ? "Arial" : "MS Sans Serif";
    canvas->Settings().fontFamily = family;
}

void SetSmoothLines(Drawing& drawing, bool smooth) {
    Target t(drawing);
    if (Canvas* canvas = t.canvas()) canvas->Settings().smoothLines = smooth;
}

void SetTextSizeCode(Drawing& drawing, int32_t code) {
    // The size is kept in the drawing and handed to the canvas only when text is drawn: code 14
    // gives 12, and code 10 gives 8.
    drawing.state.textSize = code == 10 ? 8 : code - 2;
}

void UseDefaultTextSize(Drawing& drawing) {
    drawing.state.textSize = 0;
}

void DrawTextAtPen(Drawing& drawing, std::string_view text) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    CanvasSettings& settings = canvas->Settings();
    settings.fontSize = drawing.state.textSize;
    const int32_t height = canvas->TextHeight(text);
    // The text's top lies its height above the pen, so the pen point is the text's bottom-left
    // corner; its x carries any half-pen shift from the last pen move.
    canvas->Text({ settings.penPosition.x, settings.penPosition.y - height }, text, drawing.state.drawColour);
}

int32_t TextWidthOf(Drawing& drawing, std::string_view text) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    return canvas ? canvas->WindowTextWidth(text) : 0;
}

void PenMoveTo(Drawing& drawing, int32_t x, int32_t y) {
    Target t(drawing);
    DrawState& state = drawing.state;
    // While recording, a move restarts the polygon at this vertex, drops the earlier ones and
    // applies no half-pen shift.
    if (state.polygonCount >= 0) {
        state.polygonCount = 1;
        state.polygon[1] = t.Convert(x, y);
        return;
    }
    if (Canvas* canvas = t.canvas()) canvas->Settings().penPosition = t.Convert(x + HalfPen(*canvas), y);
}

void PenLineTo(Drawing& drawing, int32_t x, int32_t y) {
    Target t(drawing);
    DrawState& state = drawing.state;
    if (state.polygonCount >= 0) {
        // A full buffer keeps its 90 vertices rather than writing past its end.
        if (state.polygonCount < kPolygonCapacity) state.polygon[++state.polygonCount] = t.Convert(x, y);
        return;
    }
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(drawing.state, *canvas, false);
    const PolyPoint to = t.Convert(x + HalfPen(*canvas), y);
    canvas->Line(canvas->Settings().penPosition, to);
    canvas->Settings().penPosition = to;
}

void DrawRectOutline(Drawing& drawing, const Rect& r) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(drawing.state, *canvas, true);
    canvas->Settings().fillStyle = FillStyle::None;
    // Only the left edge moves in by half the pen; the right and bottom edges are exclusive.
    const PolyPoint from = t.Convert(r.left + HalfPen(*canvas), r.top);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Rectangle(from.x, from.y, to.x, to.y);
}

void DrawRectFilled(Drawing& drawing, const Rect& r, int32_t fillCode) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(drawing.state, *canvas, true);
    FillStyle& style = canvas->Settings().fillStyle;
    // Any other code keeps the fill style the control last used.
    if (fillCode == kNoFill) style = FillStyle::None;
    if (fillCode == kSolidFill) style = FillStyle::Solid;
    if (fillCode == kCrossHatchFill) style = FillStyle::DiagonalCross;
    const PolyPoint from = t.Convert(r.left, r.top);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Rectangle(from.x, from.y, to.x, to.y);
}

void ClearRect(Drawing& drawing, const Rect& r) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    CanvasSettings& settings = canvas->Settings();
    // Pen and fill are both white, so the border is cleared too; the draw colour is kept for the
    // next primitive.
    settings.penColour = kWhite;
    settings.fillColour = kWhite;
    settings.fillStyle = FillStyle::Solid;
    const PolyPoint from = t.Convert(r.left, r.top);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Rectangle(from.x, from.y, to.x, to.y);
}

void DrawOvalOutline(Drawing& drawing, const Rect& r) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas) return;
    UseDrawColour(drawing.state, *canvas, false);
    canvas->Settings().fillStyle = FillStyle::None;
    const int32_t w = HalfPen(*canvas);
    // Unlike the rectangle outline, both the left and the top move in by half the pen.
    const PolyPoint from = t.Convert(r.left + w, r.top + w);
    const PolyPoint to = t.Convert(r.right, r.bottom);
    canvas->Ellipse(from.x, from.y, to.x, to.y);
}

void BeginPolygon(Drawing& drawing) {
    drawing.state.polygonCount = 0;
}

void EndPolygon(Drawing& drawing) {
    DrawState& state = drawing.state;
    // Ending without a begin records 0 vertices, so a later fill or outline draws nothing.
    state.lastPolygonCount = state.polygonCount < 0 ? 0 : state.polygonCount;
    state.polygonCount = -1;
}

void FillPolygon(Drawing& drawing) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas || !PadPolygon(drawing.state)) return;
    UseDrawColour(drawing.state, *canvas, true);
    // The fill is solid whatever fill style the control had.
    canvas->Settings().fillStyle = FillStyle::Solid;
    canvas->Polygon(PolygonVertices(drawing.state));
}

void OutlinePolygon(Drawing& drawing) {
    Target t(drawing);
    Canvas* canvas = t.canvas();
    if (!canvas || !PadPolygon(drawing.state)) return;
    UseDrawColour(drawing.state, *canvas, false);
    // An open line: the padded vertices repeat the last one, so no segment closes the shape.
    canvas->Polyline(PolygonVertices(drawing.state));
}

} // namespace bandex
