/*
 * Works out where the photograph window and the sizes window go on the screen and moves them
 * there. Room gives the main window's screen area and its menu bar, and each shape gives a
 * window's size and the buttons that must stay clear. The core placing functions turn these into
 * positions, which MoveWindowTo then applies.
 */
#include "controller/photos/tool_window_places.h"

#include "core/numbers/controls.h"
#include "core/numbers/windows.h"
#include "core/sizes/window_places.h"
#include "facade/facade.h"

namespace bandex {
namespace {

ToolWindowRoom Room() {
    return { ScreenRoomOf(window::kMain), MainMenuBarOnScreen() };
}

ToolWindowShape PhotographShape() {
    return ShapeOnScreen(window::kPhotograph, { control::photograph::kSizes, kOkButton });
}

} // namespace

void PlacePhotographWindow() {
    const Point at = PlacePhotograph(Room(), PhotographShape());
    MoveWindowTo(window::kPhotograph, at.v, at.h);
}

void PlaceToolWindowsAgain() {
    // Without the photograph window there is nothing to place the sizes window beside, so both
    // steps are skipped.
    if (!WindowExists(window::kPhotograph)) return;
    PlacePhotographWindow();
    if (WindowExists(window::kSizes)) PlaceSizesWindow();
}

void PlaceSizesWindow() {
    const SizesWindowPlaces places = PlaceBesidePhotograph(Room(), WindowPlaceOf(window::kPhotograph),
        PhotographShape(), ShapeOnScreen(window::kSizes, { control::sizes::kFromRuler }));
    // The photograph moves only when the placing shifted it to make room, so a photograph that
    // already fits stays where it is.
    if (places.photograph != WindowPlaceOf(window::kPhotograph))
        MoveWindowTo(window::kPhotograph, places.photograph.v, places.photograph.h);
    MoveWindowTo(window::kSizes, places.sizes.v, places.sizes.h);
}

} // namespace bandex
