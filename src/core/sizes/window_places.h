#pragma once

// Where the workbench's windows go on the screen. The main window fills the
// area the desktop leaves free (panels and task bars left out), its frame
// included, up to its design size. The photograph and the sizes window are
// its tool windows: they stay below its menu bar, inside that area, and
// neither covers the other's buttons (the photograph's "Sizes..." and "OK",
// the sizes window's "From ruler"); where the screen has room they do not
// overlap at all. Screen coordinates; a window's place is the top-left
// corner of its frame, and a rectangle's right and bottom lie just outside it.

#include "core/types/shared_types.h"

#include <cstdint>

namespace bandex {

// What the window manager's frame adds on each side of a window's client area.
struct FrameMargins {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

struct WindowSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The area the windows may take and the frame around each of them.
struct ScreenRoom {
    Rect available;
    FrameMargins frame;
};

// A tool window: its client size and the part of it (client coordinates)
// that must stay in sight, its buttons.
struct ToolWindowShape {
    WindowSize size;
    Rect buttons;
};

// The room of the tool windows: the screen's, less the main window's menu bar.
struct ToolWindowRoom {
    ScreenRoom screen;
    Rect menuBar; // the main window's, which no tool window covers
};

// Room left between two windows' frames.
constexpr int32_t kWindowGap = 8;

// The frame's rectangle of a window of this client size placed at `at`.
Rect FrameAt(Point at, WindowSize client, const FrameMargins& frame);

// Where a client rectangle of a window placed at `at` lies on the screen.
Rect OnScreen(Point at, const Rect& client, const FrameMargins& frame);

// The main window's client area: at the top-left of the available area, its
// frame inside it, and no larger than `most` (its design size).
Rect MainWindowClient(const ScreenRoom& room, WindowSize most);

// Where the photograph window opens: at the top right below the menu bar,
// where a wide screen leaves it beside the main window.
Point PlacePhotograph(const ToolWindowRoom& room, const ToolWindowShape& photo);

struct SizesWindowPlaces {
    Point photograph;
    Point sizes;
};

// Where the sizes window opens beside the photograph that lies at `photoAt`:
// below, to the right, to the left or above it, the photograph staying where
// it is, wherever the room holds both without overlap; else the two are
// placed afresh, overlapping as little as the room allows and never over
// each other's buttons (a screen too small even for that gets the closest).
SizesWindowPlaces PlaceBesidePhotograph(
    const ToolWindowRoom& room, Point photoAt, const ToolWindowShape& photo, const ToolWindowShape& sizes);

} // namespace bandex
