#pragma once

// The gel cutter: placed after a run, dragged onto a band, and cutting out
// a fragment for further digests.

#include "core/types/shared_types.h"

#include <cstdint>

namespace bandex {

// Placed after a run; a press on it drags it and checks what lies under it;
// Activate gel cutter explains; Cut out fragment stores a sample.
void PlaceCutter();
void CutterDrag();
void ActivateCutterCommand();
void CutOutCommand();

// The cutter's image follows the mouse to `at`: its frame is redrawn when
// what lies under it changes. True when it was redrawn.
bool CutterDragMoved(int32_t window, int32_t control, const Rect& at);

} // namespace bandex
