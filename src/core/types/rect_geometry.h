#pragma once

#include "core/types/shared_types.h"

#include <optional>

namespace bandex {

// True when the point lies in r, all edges included.
bool PointInRect(Point point, const Rect& r);

// The overlap of a and b when they meet (b.right >= a.left, b.left < a.right,
// b.bottom >= a.top, b.top < a.bottom), else nothing.
std::optional<Rect> IntersectRect(const Rect& a, const Rect& b);

// r moved (not resized) by the least amount that puts it wholly inside
// bounds; when r is larger than bounds its top-left corner meets bounds'.
Rect KeptInside(const Rect& r, const Rect& bounds);

} // namespace bandex
