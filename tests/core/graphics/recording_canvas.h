#pragma once

// A canvas that records what the primitives ask of it, and a provider that
// makes it the drawing target at a chosen place in its window.

#include "core/graphics/canvas.h"
#include "core/graphics/drawing_primitives.h"

#include <memory>
#include <string>
#include <vector>

namespace bandex::test_support {

struct DrawCall {
    enum Kind { Rectangle, Ellipse, Line, Polygon, Polyline, Text } kind = Rectangle;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CanvasSettings settings; // pen, fill and font at the time of the call
    std::vector<PolyPoint> points;
    std::string text;
    Rgb textColour;
};

class RecordingCanvas : public Canvas {
public:
    CanvasSettings& Settings() override { return settings; }
    int32_t Width() override { return width; }
    int32_t Height() override { return height; }
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        Record(DrawCall::Rectangle, { x1, y1 }, { x2, y2 });
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        Record(DrawCall::Ellipse, { x1, y1 }, { x2, y2 });
    }
    void Line(PolyPoint from, PolyPoint to) override { Record(DrawCall::Line, from, to); }
    void Polygon(std::span<const PolyPoint> points) override {
        Record(DrawCall::Polygon, {}, {}).points.assign(points.begin(), points.end());
    }
    void Polyline(std::span<const PolyPoint> points) override {
        Record(DrawCall::Polyline, {}, {}).points.assign(points.begin(), points.end());
    }
    void Text(PolyPoint topLeft, std::string_view text, Rgb colour) override {
        DrawCall& call = Record(DrawCall::Text, topLeft, {});
        call.text = text;
        call.textColour = colour;
    }
    // Every string is 13 pixels high and characterWidth (6) per character wide
    // in the window's font.
    int32_t TextHeight(std::string_view) override { return 13; }
    int32_t WindowTextWidth(std::string_view text) override {
        return characterWidth * static_cast<int32_t>(text.size());
    }
    int32_t characterWidth = 6;
    void Present() override { ++presented; }

    DrawCall& Record(DrawCall::Kind kind, PolyPoint from, PolyPoint to) {
        DrawCall call;
        call.kind = kind;
        call.x1 = from.x;
        call.y1 = from.y;
        call.x2 = to.x;
        call.y2 = to.y;
        call.settings = settings;
        calls.push_back(call);
        return calls.back();
    }

    std::vector<DrawCall> OfKind(DrawCall::Kind kind) const {
        std::vector<DrawCall> found;
        for (const DrawCall& call : calls)
            if (call.kind == kind) found.push_back(call);
        return found;
    }

    CanvasSettings settings;
    int32_t width = 701, height = 425;
    std::vector<DrawCall> calls;
    int presented = 0;
};

// A drawing context whose target is a recording canvas, as if a control at
// `at` were selected; SelectDrawTarget(window, control) moves it to
// `placeOnSelect`.
class RecordingTarget {
public:
    explicit RecordingTarget(Rect at = { 0, 4, 425, 705 })
        : rect(at) {
        drawing.hooks.provider = [this] { return CanvasTarget { canvas, rect }; };
        drawing.hooks.selector = [this](int32_t window, int32_t control) {
            selections.push_back({ window, control });
            rect = placeOnSelect;
        };
    }
    RecordingTarget(const RecordingTarget&) = delete;
    RecordingTarget& operator=(const RecordingTarget&) = delete;

    std::shared_ptr<RecordingCanvas> canvas = std::make_shared<RecordingCanvas>();
    Rect rect;
    Rect placeOnSelect {};
    std::vector<std::pair<int32_t, int32_t>> selections;
    Drawing drawing;
};

} // namespace bandex::test_support
