#include "controller/photos/tool_window_places.h"

#include "core/numbers/controls.h"
#include "core/numbers/windows.h"
#include "core/sizes/window_places.h"
#include "facade/facade.h"

#include <algorithm>
#include <initializer_list>

namespace bandex {
namespace {

ToolWindowRoom Room() {
    return { ScreenRoomOf(window::kMain), MainMenuBarOnScreen() };
}

// The window's client size and the rectangle around the buttons that must
// stay in sight (window coordinates).
ToolWindowShape ShapeOf(int32_t window, std::initializer_list<int32_t> buttons) {
    GetWindowRect(window);
    const Rect bounds = Shared().ControlRect;
    ToolWindowShape shape { { bounds.right - bounds.left, bounds.bottom - bounds.top }, {} };
    bool first = true;
    for (int32_t button : buttons) {
        SelectControl(window, button);
        if (!Selection().found) continue;
        const Rect& at = Shared().ControlRect;
        Rect& all = shape.buttons;
        all = first ? at
                    : Rect { std::min(all.top, at.top), std::min(all.left, at.left),
                          std::max(all.bottom, at.bottom), std::max(all.right, at.right) };
        first = false;
    }
    return shape;
}

ToolWindowShape PhotographShape() {
    return ShapeOf(window::kPhotograph, { control::photograph::kSizes, kOkButton });
}

} // namespace

void PlacePhotographWindow() {
    const Point at = PlacePhotograph(Room(), PhotographShape());
    MoveWindowTo(window::kPhotograph, at.v, at.h);
}

void PlaceSizesWindow() {
    const SizesWindowPlaces places = PlaceBesidePhotograph(Room(), WindowPlaceOf(window::kPhotograph),
        PhotographShape(), ShapeOf(window::kSizes, { control::sizes::kFromRuler }));
    if (places.photograph != WindowPlaceOf(window::kPhotograph))
        MoveWindowTo(window::kPhotograph, places.photograph.v, places.photograph.h);
    MoveWindowTo(window::kSizes, places.sizes.v, places.sizes.h);
}

} // namespace bandex
