/*
 * Rectangle arithmetic on inclusive window coordinates: hit testing, overlap, and moving a
 * rectangle back inside a bound.
 */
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

Rect KeptInside(const Rect& r, const Rect& bounds) {
    const int32_t height = r.bottom - r.top, width = r.right - r.left;
    // The min lifts r so that its bottom fits; the max then wins when r is taller than bounds.
    // Example: top 90 and height 20 in 0..100 gives top 80.
    const int32_t top = std::max(bounds.top, std::min(r.top, bounds.bottom - height));
    const int32_t left = std::max(bounds.left, std::min(r.left, bounds.right - width));
    return { top, left, top + height, left + width };
}

} // namespace bandex
