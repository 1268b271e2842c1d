#include "core/sizes/window_places.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <tuple>
#include <vector>

namespace bandex {
namespace {

int64_t Width(const Rect& r) {
    return std::max<int64_t>(0, int64_t { r.right } - r.left);
}

int64_t Height(const Rect& r) {
    return std::max<int64_t>(0, int64_t { r.bottom } - r.top);
}

int64_t Area(const Rect& r) {
    return Width(r) * Height(r);
}

int64_t Overlap(const Rect& a, const Rect& b) {
    return Area({ std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
        std::min(a.right, b.right) });
}

// How much of a window's frame lies outside the area.
int64_t Outside(const Rect& frame, const Rect& area) {
    return Area(frame) - Overlap(frame, area);
}

WindowSize FrameSize(WindowSize client, const FrameMargins& frame) {
    return { client.width + frame.left + frame.right, client.height + frame.top + frame.bottom };
}

// The area below the main window's menu bar.
Rect FreeArea(const ToolWindowRoom& room) {
    Rect free = room.screen.available;
    free.top = std::clamp(room.menuBar.bottom, free.top, free.bottom);
    return free;
}

// A window's four corners in an area: top left, top right, bottom right,
// bottom left. A window larger than the area keeps its top left in sight.
std::array<Point, 4> Corners(const Rect& area, WindowSize frame) {
    const int32_t right = std::max(area.left, area.right - frame.width);
    const int32_t bottom = std::max(area.top, area.bottom - frame.height);
    return { { { area.left, area.top }, { right, area.top }, { right, bottom }, { area.left, bottom } } };
}

int32_t ClampInto(int32_t value, int32_t low, int32_t high, int32_t size) {
    return std::clamp(value, low, std::max(low, high - size));
}

// What a pair of places costs, compared in this order: frames outside the
// available area, buttons or the menu bar covered, the two windows
// overlapping, and last the order in which the places were offered.
struct Cost {
    int64_t outside = 0;
    int64_t covered = 0;
    int64_t overlap = 0;
    std::size_t order = 0;
    bool operator<(const Cost& other) const {
        return std::tie(outside, covered, overlap, order)
            < std::tie(other.outside, other.covered, other.overlap, other.order);
    }
};

} // namespace

Rect FrameAt(Point at, WindowSize client, const FrameMargins& frame) {
    const WindowSize outer = FrameSize(client, frame);
    return { at.v, at.h, at.v + outer.height, at.h + outer.width };
}

Rect OnScreen(Point at, const Rect& client, const FrameMargins& frame) {
    const int32_t left = at.h + frame.left, top = at.v + frame.top;
    return { top + client.top, left + client.left, top + client.bottom, left + client.right };
}

Rect MainWindowClient(const ScreenRoom& room, WindowSize most) {
    const FrameMargins& frame = room.frame;
    const Rect& area = room.available;
    const int32_t width = std::min(most.width, area.right - area.left - frame.left - frame.right);
    const int32_t height = std::min(most.height, area.bottom - area.top - frame.top - frame.bottom);
    const int32_t top = area.top + frame.top, left = area.left + frame.left;
    return { top, left, top + std::max(0, height), left + std::max(0, width) };
}

Point PlacePhotograph(const ToolWindowRoom& room, const ToolWindowShape& photo) {
    const WindowSize outer = FrameSize(photo.size, room.screen.frame);
    std::vector<Point> places;
    // Top right first: on a wide screen that is beside the main window.
    for (const Rect& area : { FreeArea(room), room.screen.available }) {
        const auto corners = Corners(area, outer);
        places.insert(places.end(), { corners[1], corners[0], corners[2], corners[3] });
    }
    Point best = places.front();
    Cost bestCost { std::numeric_limits<int64_t>::max(), 0, 0, 0 };
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Rect frame = FrameAt(places[i], photo.size, room.screen.frame);
        const Cost cost { Outside(frame, room.screen.available), Overlap(frame, room.menuBar), 0, i };
        if (cost < bestCost) {
            bestCost = cost;
            best = places[i];
        }
    }
    return best;
}

SizesWindowPlaces PlaceBesidePhotograph(
    const ToolWindowRoom& room, Point photoAt, const ToolWindowShape& photo, const ToolWindowShape& sizes) {
    const FrameMargins& margins = room.screen.frame;
    const Rect& available = room.screen.available;
    const Rect free = FreeArea(room);
    const WindowSize photoOuter = FrameSize(photo.size, margins);
    const WindowSize sizesOuter = FrameSize(sizes.size, margins);

    // The photograph where it lies, then moved up in its column so that the
    // sizes window fits below it, then in a corner of the room.
    std::vector<Point> photoPlaces { photoAt,
        { photoAt.h,
            ClampInto(free.bottom - sizesOuter.height - kWindowGap - photoOuter.height, free.top, free.bottom,
                photoOuter.height) } };
    for (const Rect& area : { free, available }) {
        const auto corners = Corners(area, photoOuter);
        photoPlaces.insert(photoPlaces.end(), { corners[2], corners[1], corners[3], corners[0] });
    }

    SizesWindowPlaces best { photoAt, photoAt };
    Cost bestCost { std::numeric_limits<int64_t>::max(), 0, 0, 0 };
    std::size_t order = 0;
    for (const Point& p : photoPlaces) {
        const Rect photoFrame = FrameAt(p, photo.size, margins);
        // Below, to the right, to the left and above the photograph, lined up
        // with it; then the corners of the room.
        const int32_t alignedLeft = ClampInto(p.h, free.left, free.right, sizesOuter.width);
        const int32_t alignedTop = ClampInto(p.v, free.top, free.bottom, sizesOuter.height);
        std::vector<Point> sizesPlaces { { alignedLeft, photoFrame.bottom + kWindowGap },
            { photoFrame.right + kWindowGap, alignedTop },
            { photoFrame.left - kWindowGap - sizesOuter.width, alignedTop },
            { alignedLeft, photoFrame.top - kWindowGap - sizesOuter.height } };
        for (const Rect& area : { free, available }) {
            const auto corners = Corners(area, sizesOuter);
            sizesPlaces.insert(sizesPlaces.end(), corners.begin(), corners.end());
        }
        const Rect photoButtons = OnScreen(p, photo.buttons, margins);
        for (const Point& s : sizesPlaces) {
            const Rect sizesFrame = FrameAt(s, sizes.size, margins);
            const Rect sizesButtons = OnScreen(s, sizes.buttons, margins);
            const Cost cost { Outside(photoFrame, available) + Outside(sizesFrame, available),
                Overlap(photoFrame, room.menuBar) + Overlap(sizesFrame, room.menuBar)
                    + Overlap(sizesFrame, photoButtons) + Overlap(photoFrame, sizesButtons),
                Overlap(photoFrame, sizesFrame), order++ };
            if (cost < bestCost) {
                bestCost = cost;
                best = { p, s };
            }
        }
    }
    return best;
}

} // namespace bandex
