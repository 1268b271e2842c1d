#pragma once

// Helpers the workbench commands share.

#include <cstdint>

namespace bandex {

constexpr int32_t kMainWindowNumber = 753;
constexpr int32_t kSampleListGroup = 1032;

// Draws the pipette picture in the current DNA colour unless it already
// shows that colour: the paint handler of the pipette's paint box.
void PaintPipette();

// Enables or disables every item of the Workbench menu in use, by position
// (positions a shorter menu lacks are skipped).
void SetWholeWorkbenchMenu(int32_t enabled);

// Enables (1) or disables (0) a main-window menu item by its own number.
void SetItem(int32_t item, int32_t enabled);

} // namespace bandex
