#pragma once

// The View menu: the zoom changed, and the photograph and the sizes window,
// whose sizes it changes, placed again on the screen.

namespace bandex {

void ZoomInCommand();
void ZoomOutCommand();
void ActualSizeCommand();

} // namespace bandex
