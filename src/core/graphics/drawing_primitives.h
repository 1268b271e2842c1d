#pragma once

// The drawing primitives every picture is made with, over a drawing context
// (Drawing) passed to each. Callers select the target control first (the
// facade's SelectControl, or SelectDrawTarget) and then draw in the
// coordinates of the window that holds it; each primitive subtracts the
// control's left and top. Without a target nothing is drawn.

#include "core/graphics/canvas.h"
#include "core/graphics/colour_codes.h"
#include "core/graphics/shrink_rect.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace bandex {

constexpr int32_t kPolygonCapacity = 90;

// Fill codes of DrawRectFilled; any other code keeps the target's fill style.
enum FillCode : int32_t {
    kNoFill = 0,
    kSolidFill = -16,
    kCrossHatchFill = 2,
};

// Font codes of SetTextFontCode; any other code gives "MS Sans Serif".
enum FontCode : int32_t {
    kSystemFont = 0,
    kArialFont = 4,
};

struct DrawState {
    Rgb drawColour {}; // pen, fill and text colour of the next primitive
    int32_t textSize = 0; // points; 0: the canvas's default height
    int32_t polygonCount = -1; // -1: not recording; else vertices recorded so far
    int32_t lastPolygonCount = 0; // vertices of the polygon closed last
    std::array<PolyPoint, kPolygonCapacity + 1> polygon {}; // vertices 1..90, in target coordinates
};

// A drawing context: where its primitives paint (the canvas hooks) and what
// they keep from one call to the next (the draw state). Its start values are
// black, text size 0, no polygon recorded, and no target. The facade keeps
// the program's one (ProgramDrawing()); a test makes its own.
struct Drawing {
    CanvasHooks hooks;
    DrawState state;
};

// The target the primitives use at this moment (TargetOf the hooks).
CanvasTarget CurrentTarget(const Drawing& drawing);
// A drag image is being drawn (the hooks' capture canvas is set).
bool CaptureModeOn(const Drawing& drawing);
// Selects (window, control) through the hooks' selector.
void SelectDrawTarget(Drawing& drawing, int32_t window, int32_t control);

// Clears the whole target to white and sets the draw colour to black.
void BeginImage(Drawing& drawing);
// Closes a BeginImage bracket: the picture is shown.
void EndImage(Drawing& drawing);

void SetPenWidth(Drawing& drawing, int32_t width);
// One of the eight colour codes; any other code leaves the colour.
void SetDrawColour(Drawing& drawing, int32_t code);
void SetDrawRgb(Drawing& drawing, const ColourTriple& colour);
void SetTextFontCode(Drawing& drawing, int32_t code);
// Lines, ovals and polygons of the target drawn antialiased from now on (or not).
void SetSmoothLines(Drawing& drawing, bool smooth);
// Text size := 8 for code 10, else code - 2.
void SetTextSizeCode(Drawing& drawing, int32_t code);
// Text of the canvas's own default height: the size a picture's own labels
// are drawn with, whatever size was drawn before them.
void UseDefaultTextSize(Drawing& drawing);
// Text in the draw colour with its bottom edge at the pen's y.
void DrawTextAtPen(Drawing& drawing, std::string_view text);
// Width in the font of the window that holds the target; 0 without a target.
int32_t TextWidthOf(Drawing& drawing, std::string_view text);

// While a polygon is recorded these record vertices instead of drawing.
void PenMoveTo(Drawing& drawing, int32_t x, int32_t y);
void PenLineTo(Drawing& drawing, int32_t x, int32_t y);

void DrawRectOutline(Drawing& drawing, const Rect& r);
void DrawRectFilled(Drawing& drawing, const Rect& r, int32_t fillCode);
// Solid white, white pen; the draw colour stays.
void ClearRect(Drawing& drawing, const Rect& r);
void DrawOvalOutline(Drawing& drawing, const Rect& r);

void BeginPolygon(Drawing& drawing);
void EndPolygon(Drawing& drawing);
// The closed polygon through all 90 buffer vertices (the surplus ones repeat
// the last recorded vertex), solid in the draw colour.
void FillPolygon(Drawing& drawing);
// The open polyline through all 90 buffer vertices, pen only.
void OutlinePolygon(Drawing& drawing);

} // namespace bandex
