#include "core/types/rect_geometry.h"

#include <algorithm>

namespace bandex {

bool PointInRect(Point point, const Rect& r) {
    return r.left <= point.h && point.h <= r.right && r.top <= point.v && point.v <= r.bottom;
}

std::optional<Rect> IntersectRect(const Rect& a, const Rect& b) {
    if (b.right >= a.left && b.left < a.right && b.bottom >= a.top && b.top < a.bottom)
        return Rect { std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
            std::min(a.right, b.right) };
    return std::nullopt;
}

} // namespace bandex
