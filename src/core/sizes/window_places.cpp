#include "core/sizes/window_places.h"

#include <algorithm>
#include <array>

namespace bandex {
namespace {

bool OnScreen(const Point& at, int32_t width, int32_t height, int32_t screenWidth, int32_t screenHeight) {
    return at.h >= 0 && at.v >= 0 && at.h + width <= screenWidth && at.v + height <= screenHeight;
}

} // namespace

SizesWindowPlaces PlaceBesidePhotograph(
    const Rect& photo, int32_t width, int32_t height, int32_t screenWidth, int32_t screenHeight) {
    const Point photoAt { photo.left, photo.top };
    const int32_t alignedLeft = std::clamp(photo.left, 0, std::max(0, screenWidth - width));
    const int32_t alignedTop = std::clamp(photo.top, 0, std::max(0, screenHeight - height));
    // Below, to the right, to the left, above: the first that the screen holds.
    const std::array<Point, 4> beside { { { alignedLeft, photo.bottom + kWindowGap },
        { photo.right + kWindowGap / 2, alignedTop }, { photo.left - kWindowGap / 2 - width, alignedTop },
        { alignedLeft, photo.top - kWindowGap - height } } };
    for (const Point& at : beside)
        if (OnScreen(at, width, height, screenWidth, screenHeight)) return { photoAt, at };
    // The photograph moves up as far as needed for the sizes window to fit below it.
    const int32_t photoHeight = photo.bottom - photo.top;
    const int32_t photoTop
        = std::clamp(screenHeight - height - kWindowGap - photoHeight, 0, std::max(0, photo.top));
    const int32_t sizesTop
        = std::min(photoTop + photoHeight + kWindowGap, std::max(0, screenHeight - height));
    return { { photo.left, photoTop }, { alignedLeft, sizesTop } };
}

} // namespace bandex
