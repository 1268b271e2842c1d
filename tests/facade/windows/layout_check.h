#pragma once

// Checks that a built window is laid out cleanly: every control inside the
// client area (or deliberately far outside it), no visible controls on top
// of each other, and every caption fitting its control at the window's font.
// Shared by the window tests and the gallery.

#include <string>
#include <vector>

namespace bandex {
struct FacadeWindow;
}

namespace bandex::test_support {

// Puts into the window's labels the longest texts the program writes there
// while it runs, so that the check sees the texts a user will see.
void FillRuntimeSamples(FacadeWindow& window);

// One line per problem, naming the window and the control.
std::vector<std::string> CheckLayout(FacadeWindow& window);

} // namespace bandex::test_support
