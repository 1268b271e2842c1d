#pragma once

// Help and the other text pages.

#include <cstdint>

namespace bandex {

void ShowHelp(int window);
void ShowPage(int window, int control, int page);

} // namespace bandex
