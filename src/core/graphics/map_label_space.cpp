#include "core/graphics/map_label_space.h"

#include <algorithm>
#include <cmath>

namespace bandex {

namespace {

// A label's pixels as a box around their centres, widened by a little less
// than half a pixel: a line through any of its pixels meets the box, a line
// along the next row or column does not.
struct Box {
    double left, top, right, bottom;
};

constexpr double kPixelReach = 0.45;

Box PixelBox(const Rect& r) {
    const int32_t lastX = std::max(r.left, r.right - 1);
    const int32_t lastY = std::max(r.top, r.bottom - 1);
    return { r.left - kPixelReach, r.top - kPixelReach, lastX + kPixelReach, lastY + kPixelReach };
}

// Clips the segment's parameter range against one pair of box edges.
bool ClipAxis(double start, double delta, double low, double high, double& t0, double& t1) {
    if (delta == 0.0) return start >= low && start <= high;
    double enter = (low - start) / delta;
    double leave = (high - start) / delta;
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    return t0 <= t1;
}

bool CircleCrossesLabel(PolyPoint centre, int32_t radius, const Rect& label) {
    const Box box = PixelBox(label);
    const double cx = centre.x;
    const double cy = centre.y;
    const double nearX = std::clamp(cx, box.left, box.right) - cx;
    const double nearY = std::clamp(cy, box.top, box.bottom) - cy;
    const double farX = std::max(std::abs(box.left - cx), std::abs(box.right - cx));
    const double farY = std::max(std::abs(box.top - cy), std::abs(box.bottom - cy));
    const double nearest = std::hypot(nearX, nearY);
    const double farthest = std::hypot(farX, farY);
    return nearest <= radius + 0.5 && farthest >= radius - 0.5;
}

} // namespace

bool LabelsOverlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool LineCrossesLabel(PolyPoint from, PolyPoint to, const Rect& label) {
    const Box box = PixelBox(label);
    double t0 = 0.0;
    double t1 = 1.0;
    return ClipAxis(from.x, to.x - from.x, box.left, box.right, t0, t1)
        && ClipAxis(from.y, to.y - from.y, box.top, box.bottom, t0, t1);
}

bool MapLabelSpace::IsFree(const Rect& label) const {
    for (const Rect& placed : labels_)
        if (LabelsOverlap(label, placed)) return false;
    for (const Segment& line : lines_)
        if (LineCrossesLabel(line.from, line.to, label)) return false;
    for (const Circle& circle : circles_)
        if (CircleCrossesLabel(circle.centre, circle.radius, label)) return false;
    return true;
}

} // namespace bandex
