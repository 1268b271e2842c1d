#pragma once

#include "core/bench/gel_state.h"
#include "core/types/shared_types.h"

namespace bandex {

struct SlotTestResult {
    int32_t slotUnderTip = 0; // 1-based empty slot under the tip, 0 if none
    bool offGel = false; // the tip is outside the gel
};

// Which empty slot the pipette's tip (its bottom-left corner) is over: each
// slot grown by 2 pixels, edges included, loaded slots never chosen; when
// two slots qualify the later one wins.
SlotTestResult SlotUnderTipOf(Point tip, const GelState& gel);

// The place `topLeft` moved one pixel by an arrow key code (the pipette's
// or the ruler's fine placing); any other code leaves it.
Point NudgedByArrowKey(Point topLeft, int32_t code);

} // namespace bandex
