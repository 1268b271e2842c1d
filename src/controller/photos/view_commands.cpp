/*
 * Each View command changes the zoom first and then places the tool windows again at their new
 * sizes.
 */
#include "controller/photos/view_commands.h"

#include "controller/common/view_zoom.h"
#include "controller/photos/tool_window_places.h"

namespace bandex {

void ZoomInCommand() {
    ZoomIn();
    PlaceToolWindowsAgain();
}

void ZoomOutCommand() {
    ZoomOut();
    PlaceToolWindowsAgain();
}

void ActualSizeCommand() {
    ActualSize();
    PlaceToolWindowsAgain();
}

} // namespace bandex
