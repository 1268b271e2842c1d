#pragma once

// The narrow surface the drawing primitives paint on. The primitives work out
// the geometry (window to target coordinates, half-pen offsets, text
// placement, the 90-vertex polygons); a canvas only paints. The facade paints
// image controls with a real painter; tests record the calls instead.
//
// Coordinates here are target coordinates (0,0 is the target's top-left
// pixel). A rectangle or ellipse given by (x1, y1)-(x2, y2) covers the pixels
// x1 <= x < x2 and y1 <= y < y2: the right and bottom edges are exclusive,
// so shapes that share an edge never overlap by a pixel.

#include "core/graphics/colour_codes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace bandex {

struct PolyPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const PolyPoint&, const PolyPoint&) = default;
};

enum class FillStyle { None, Solid, DiagonalCross };

// What a target keeps between primitives: each image control has its own, so
// a fill style or pen width left by one picture's drawing stays with it.
struct CanvasSettings {
    Rgb penColour {};
    int32_t penWidth = 1;
    Rgb fillColour { 255, 255, 255 };
    FillStyle fillStyle = FillStyle::Solid;
    PolyPoint penPosition {};
    std::string fontFamily; // "System", "Arial" or "MS Sans Serif"; empty: the canvas's own
    int32_t fontSize = 0; // points; 0: the canvas's default height
    // Lines, ovals and polygons with softened edges (the map); the gel keeps
    // hard pixel edges so bands and slots stay exact.
    bool smoothLines = false;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual CanvasSettings& Settings() = 0;
    virtual int32_t Width() = 0;
    virtual int32_t Height() = 0;

    // Filled with the fill settings, outlined with the pen.
    virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // A pen line from one point to the other.
    virtual void Line(PolyPoint from, PolyPoint to) = 0;
    // A closed polygon, filled and outlined; and an open polyline, pen only.
    virtual void Polygon(std::span<const PolyPoint> points) = 0;
    virtual void Polyline(std::span<const PolyPoint> points) = 0;
    // Text with its top-left corner at the point, transparent background,
    // plain style, in the settings' font family and size.
    virtual void Text(PolyPoint topLeft, std::string_view text, Rgb colour) = 0;
    virtual int32_t TextHeight(std::string_view text) = 0;
    // Width of the text in the font of the window that holds the target.
    virtual int32_t WindowTextWidth(std::string_view text) = 0;
    // The drawing of a picture is complete: show it.
    virtual void Present() { }
};

// Where the primitives draw right now: the canvas of the selected control
// (none when no image control is selected) and that control's rectangle in
// its window, by which every window coordinate is converted.
struct CanvasTarget {
    std::shared_ptr<Canvas> canvas;
    Rect controlRect;
};

// Where the primitives of a drawing context (Drawing) paint. The windowing
// side fills these in for the program's one context when the main window is
// made; a test points its own context at a recording canvas.
struct CanvasHooks {
    // Gives the target chosen by the last control selection.
    std::function<CanvasTarget()> provider;
    // Selects a control as the facade's SelectControl does, for pictures
    // that choose their own target (the pipette).
    std::function<void(int32_t window, int32_t control)> selector;
    // Capture mode: while a paint box is dragged, its picture is drawn again
    // into a drag image. The drag code sets that image's canvas here before
    // it asks for the repaint and clears it (nullptr) afterwards; meanwhile
    // every primitive draws on it instead of the selected control, still
    // converting coordinates by the selected control's rectangle. The caller
    // owns the canvas.
    Canvas* capture = nullptr;
    // Redirection: while a target is set here, every primitive draws on it
    // (its canvas, its rectangle for the conversion of window coordinates)
    // whatever control is selected and whether or not a drag is captured. A
    // picture is drawn again this way for export (RedirectedDrawing); nullptr
    // ends it. The caller owns the target.
    const CanvasTarget* redirect = nullptr;
};

// The target the hooks give at this moment: the redirect target when one is
// set, else the capture canvas in capture mode, else the selection's.
CanvasTarget TargetOf(const CanvasHooks& hooks);

} // namespace bandex
