/*
 * Moves each edge of the rectangle inward by the given amounts.
 */
#include "core/graphics/shrink_rect.h"

namespace bandex {

void ShrinkRect(Rect& r, int32_t dx, int32_t dy) {
    r.top += dy;
    r.bottom -= dy;
    r.left += dx;
    r.right -= dx;
}

} // namespace bandex
