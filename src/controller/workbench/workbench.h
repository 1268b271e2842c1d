#pragma once

// Helpers the workbench commands share.

#include "core/numbers/controls.h"
#include "core/numbers/menus.h"
#include "core/numbers/windows.h"
#include "core/types/shared_types.h"

#include <cstdint>

namespace bandex {

constexpr int32_t kSampleListGroup = 1032;

// Group 1032 lines 2.. name the stored samples in the Cut DNA dialog. Lines
// of samples removed as used up go, so the list has no blank line to choose.
void ListStoredSamples();

// Draws the pipette picture in the current DNA colour unless it already
// shows that colour: the paint handler of the pipette's paint box.
void PaintPipette();

} // namespace bandex
