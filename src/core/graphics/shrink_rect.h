#pragma once

#include "core/types/shared_types.h"

#include <cstdint>

namespace bandex {

// top += dy, bottom -= dy, left += dx, right -= dx; negative values enlarge.
// Draws nothing.
void ShrinkRect(Rect& r, int32_t dx, int32_t dy);

} // namespace bandex
