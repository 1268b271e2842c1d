#pragma once

// Where the photograph and the sizes window go on the screen: below the main
// window's menu bar, inside the screen's free area, and clear of each
// other's buttons (core/sizes/window_places.h does the arithmetic).

namespace bandex {

// Places the photograph window (opened, not yet shown).
void PlacePhotographWindow();

// Places the sizes window (opened) beside the photograph, moving the
// photograph where the screen has no room beside it as it lies.
void PlaceSizesWindow();

// The zoom changed the windows' sizes: the photograph and the sizes window,
// where they are open, are placed again for their new sizes.
void PlaceToolWindowsAgain();

} // namespace bandex
