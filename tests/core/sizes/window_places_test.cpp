// The sizes window goes beside the photograph, never over it.

#include "core/sizes/window_places.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Rect At(Point p, int32_t width, int32_t height) {
    return { p.v, p.h, p.v + height, p.h + width };
}

TEST(SizesWindowPlaces, BesideThePhotographWhereTheScreenHasRoomElseBelowItMovedUp) {
    constexpr int32_t kWidth = 872, kHeight = 512;
    struct Case {
        const char* what;
        Rect photo;
        int32_t screenWidth, screenHeight;
        Point sizes;
        Point photograph;
    };
    const Case cases[] = {
        { "below", { 100, 100, 406, 560 }, 1920, 1080, { 100, 446 }, { 100, 100 } },
        { "to the right", { 500, 100, 806, 560 }, 1920, 1080, { 580, 500 }, { 100, 500 } },
        { "to the left", { 500, 1400, 806, 1860 }, 1920, 1080, { 508, 500 }, { 1400, 500 } },
        { "above", { 700, 100, 1006, 560 }, 1400, 1080, { 100, 148 }, { 100, 700 } },
        { "the photograph moves up", { 359, 410, 665, 870 }, 1280, 1024, { 408, 512 }, { 410, 166 } },
        { "no room at all: on the screen, over the photograph", { 100, 100, 406, 560 }, 800, 600, { 0, 88 },
            { 100, 0 } },
    };
    for (const Case& c : cases) {
        const SizesWindowPlaces places
            = PlaceBesidePhotograph(c.photo, kWidth, kHeight, c.screenWidth, c.screenHeight);
        EXPECT_EQ(places.sizes, c.sizes) << c.what;
        EXPECT_EQ(places.photograph, c.photograph) << c.what;
        const Rect photo = At(places.photograph, c.photo.right - c.photo.left, c.photo.bottom - c.photo.top);
        if (c.screenWidth >= kWidth && c.screenHeight >= 306 + kWindowGap + kHeight) {
            EXPECT_FALSE(Overlap(photo, At(places.sizes, kWidth, kHeight))) << c.what;
        }
    }
}

} // namespace
} // namespace bandex
