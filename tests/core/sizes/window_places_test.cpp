// The workbench's windows fit the screen they are on: the main window with
// its frame inside the area the desktop leaves free, the photograph and the
// sizes window below its menu bar, clear of each other's buttons.

#include "core/sizes/window_places.h"

#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

// The photograph window and its buttons ("Sizes...", "OK"); the sizes window
// and its "From ruler".
const ToolWindowShape kPhoto { { 460, 306 }, { 266, 12, 294, 448 } };
const ToolWindowShape kSizes { { 872, 512 }, { 34, 266, 62, 406 } };
constexpr WindowSize kDesignMost { 1280, 960 };
constexpr int32_t kMenuBarHeight = 24;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ","
        + std::to_string(r.bottom) + ")";
}

// The room of the tool windows once the main window fills the screen's area.
ToolWindowRoom RoomBesideMainWindow(const ScreenRoom& screen) {
    const Rect client = MainWindowClient(screen, kDesignMost);
    return { screen, { client.top, client.left, client.top + kMenuBarHeight, client.right } };
}

TEST(WindowPlaces, EveryWindowFitsTheScreenClearOfTheMenuBarAndOfTheOthersButtons) {
    struct Screen {
        const char* what;
        ScreenRoom room;
        bool roomForBoth; // the photograph and the sizes window fit side by side
    };
    const Screen screens[] = {
        { "1024x768", { { 0, 0, 768, 1024 }, { 4, 28, 4, 4 } }, false },
        { "1366x768, a 30-pixel panel below", { { 0, 0, 738, 1366 }, { 4, 28, 4, 4 } }, true },
        { "1366x768, a 30-pixel panel above", { { 30, 0, 768, 1366 }, { 4, 28, 4, 4 } }, true },
        { "1920x1080", { { 0, 0, 1080, 1920 }, { 1, 22, 1, 1 } }, true },
        // Scale 2: the program's coordinates are half the screen's pixels,
        // and so are the frame and a 30-pixel panel.
        { "3840x2160 at scale 2", { { 0, 0, 1065, 1920 }, { 2, 14, 2, 2 } }, true },
        { "a second screen right of the first", { { 0, 1920, 1050, 3600 }, { 4, 28, 4, 4 } }, true },
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        const FrameMargins& frame = screen.room.frame;
        const Rect& available = screen.room.available;

        const Rect client = MainWindowClient(screen.room, kDesignMost);
        const Rect mainFrame { client.top - frame.top, client.left - frame.left, client.bottom + frame.bottom,
            client.right + frame.right };
        EXPECT_TRUE(Inside(mainFrame, available)) << Describe(mainFrame);
        EXPECT_EQ(client.right - client.left,
            std::min(kDesignMost.width, available.right - available.left - frame.left - frame.right));
        EXPECT_EQ(client.bottom - client.top,
            std::min(kDesignMost.height, available.bottom - available.top - frame.top - frame.bottom));

        const ToolWindowRoom room = RoomBesideMainWindow(screen.room);
        const Point opened = PlacePhotograph(room, kPhoto);
        EXPECT_TRUE(Inside(FrameAt(opened, kPhoto.size, frame), available));
        EXPECT_FALSE(Overlap(FrameAt(opened, kPhoto.size, frame), room.menuBar));

        const SizesWindowPlaces places = PlaceBesidePhotograph(room, opened, kPhoto, kSizes);
        const Rect photo = FrameAt(places.photograph, kPhoto.size, frame);
        const Rect sizes = FrameAt(places.sizes, kSizes.size, frame);
        EXPECT_TRUE(Inside(photo, available)) << Describe(photo);
        EXPECT_TRUE(Inside(sizes, available)) << Describe(sizes);
        EXPECT_FALSE(Overlap(photo, room.menuBar)) << Describe(photo);
        EXPECT_FALSE(Overlap(sizes, room.menuBar)) << Describe(sizes);
        EXPECT_FALSE(Overlap(sizes, OnScreen(places.photograph, kPhoto.buttons, frame)))
            << "the sizes window covers the photograph's buttons";
        EXPECT_FALSE(Overlap(photo, OnScreen(places.sizes, kSizes.buttons, frame)))
            << "the photograph covers From ruler";
        if (screen.roomForBoth) {
            EXPECT_FALSE(Overlap(photo, sizes)) << Describe(photo) << " " << Describe(sizes);
            EXPECT_EQ(places.photograph, opened) << "the photograph stays where it opened";
        }
    }
}

TEST(WindowPlaces, TheSizesWindowGoesBesideThePhotographWhereItLiesElseThePhotographMoves) {
    constexpr FrameMargins kFrame { 4, 28, 4, 4 }; // frames of 468x338 and 880x544
    const Rect menuBar { 28, 4, 52, 1284 };
    struct Case {
        const char* what;
        Rect available;
        Point photo;
        Point sizes;
        Point photograph;
    };
    const Case cases[] = {
        { "below", { 0, 0, 1080, 1920 }, { 100, 100 }, { 100, 446 }, { 100, 100 } },
        { "to the right", { 0, 0, 1080, 1920 }, { 100, 500 }, { 576, 500 }, { 100, 500 } },
        { "to the left", { 0, 0, 1080, 1920 }, { 1400, 500 }, { 512, 500 }, { 1400, 500 } },
        { "above", { 0, 0, 1080, 1400 }, { 100, 700 }, { 100, 148 }, { 100, 700 } },
        { "the photograph moves up", { 0, 0, 1024, 1280 }, { 410, 359 }, { 400, 480 }, { 410, 134 } },
    };
    for (const Case& c : cases) {
        const SizesWindowPlaces places
            = PlaceBesidePhotograph({ { c.available, kFrame }, menuBar }, c.photo, kPhoto, kSizes);
        EXPECT_EQ(places.sizes, c.sizes) << c.what;
        EXPECT_EQ(places.photograph, c.photograph) << c.what;
    }
}

TEST(WindowPlaces, AScreenTooSmallForBothStillHoldsThemWhole) {
    // 1920x1080 at scale 2 is 960x540: the sizes window alone is nearly as
    // large. Both stay on the screen, and the photograph's buttons and From
    // ruler are covered as little as the screen allows.
    const ScreenRoom screen { { 0, 0, 540, 960 }, { 2, 14, 2, 2 } };
    const ToolWindowRoom room = RoomBesideMainWindow(screen);
    const Point opened = PlacePhotograph(room, kPhoto);
    const SizesWindowPlaces places = PlaceBesidePhotograph(room, opened, kPhoto, kSizes);
    EXPECT_TRUE(Inside(FrameAt(places.photograph, kPhoto.size, screen.frame), screen.available));
    EXPECT_TRUE(Inside(FrameAt(places.sizes, kSizes.size, screen.frame), screen.available));
    EXPECT_FALSE(Overlap(FrameAt(places.photograph, kPhoto.size, screen.frame),
        OnScreen(places.sizes, kSizes.buttons, screen.frame)))
        << "From ruler stays in sight";
}

} // namespace
} // namespace bandex
