#pragma once

// The instructor's way into the set-up from the welcome window.

namespace bandex {

// The instructor's way into the set-up from the welcome window (Alt held).
void ControlModeEntry();

} // namespace bandex
