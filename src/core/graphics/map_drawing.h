#pragma once

// Paints a laid-out restriction map with the drawing primitives. The caller
// selects the map window's picture (window::kMap, control::map::kPicture) and
// opens a BeginImage bracket first, and closes it and shows the picture
// afterwards, as for every picture.

#include "core/graphics/drawing_primitives.h"
#include "core/graphics/map_layout.h"
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"

#include <cstdint>

namespace bandex {

// The map's text is 7-point "MS Sans Serif": font code 3, size code 9.
constexpr int32_t kMapFontCode = 3;
constexpr int32_t kMapTextSizeCode = 9;

// Outline, heading, ticks, letter and size labels and the enzyme table, in
// the draw colour (black after BeginImage).
void DrawMapLayout(Drawing& drawing, const MapLayout& layout);

} // namespace bandex
