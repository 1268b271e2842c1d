#pragma once

// Where the sizes window goes: beside the photograph it measures, never over
// it, so that the ruler can still be dragged. Where the screen has no room
// beside the photograph as it lies, the photograph moves up and the sizes
// window goes below it.

#include "core/types/shared_types.h"

#include <cstdint>

namespace bandex {

struct SizesWindowPlaces {
    Point photograph; // top-left corners, screen coordinates
    Point sizes;
};

// Room left between the two windows for the lower one's title bar.
constexpr int32_t kWindowGap = 40;

// photo: the photograph window's place; width and height: the sizes window's size.
SizesWindowPlaces PlaceBesidePhotograph(
    const Rect& photo, int32_t width, int32_t height, int32_t screenWidth, int32_t screenHeight);

} // namespace bandex
