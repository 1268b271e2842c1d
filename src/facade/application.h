#pragma once

// Starting the windowed program: the application object, its font, the
// main window (window::kMain) and the message loop.

#include <functional>

namespace bandex {

// Creates the application and the main window, runs formCreate (the
// program's start-up) and then the message loop; returns the exit status.
int RunApplication(int argc, char** argv, const std::function<void()>& formCreate);

// The same without a loop, for tests and tools: an application object must
// already exist. Creates the main window when there is none.
void CreateMainWindow();

// A font family that really exists on this system for the given role
// ("System", "Arial", "MS Sans Serif" and the like), so that text renders.
const char* DefaultFontFamily();

} // namespace bandex
