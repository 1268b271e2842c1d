#pragma once

// What a new label of the map must keep clear of: every label placed so far
// and every line drawn (the site ticks and the outline). A label's rectangle
// covers the pixels left <= x < right, top <= y < bottom, so labels that only
// touch, or a tick that ends where a label begins, do not collide.

#include "core/graphics/canvas.h"
#include "core/types/shared_types.h"

#include <cstdint>
#include <vector>

namespace bandex {

class MapLabelSpace {
public:
    void AddLabel(const Rect& label) { labels_.push_back(label); }
    void AddLine(PolyPoint from, PolyPoint to) { lines_.push_back({ from, to }); }
    void AddCircle(PolyPoint centre, int32_t radius) { circles_.push_back({ centre, radius }); }

    // True when the rectangle meets no label and no line.
    bool IsFree(const Rect& label) const;

private:
    struct Segment {
        PolyPoint from;
        PolyPoint to;
    };
    struct Circle {
        PolyPoint centre;
        int32_t radius;
    };
    std::vector<Rect> labels_;
    std::vector<Segment> lines_;
    std::vector<Circle> circles_;
};

// The two label rectangles share a pixel.
bool LabelsOverlap(const Rect& a, const Rect& b);

// The line from one point to the other passes over a pixel of the label
// (within half a pixel of the pixel's centre).
bool LineCrossesLabel(PolyPoint from, PolyPoint to, const Rect& label);

} // namespace bandex
