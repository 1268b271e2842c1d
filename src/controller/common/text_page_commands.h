#pragma once

// Help and the other text pages.

#include <cstdint>

namespace bandex {

void ShowHelp(int window);
void ShowPage(int window, int control, int page);

// Help, General (F1): the instructions.
void GeneralHelpCommand();
// Help, About Bandex.
void AboutCommand();

} // namespace bandex
