#pragma once

// The map window's commands: showing and hiding the map, the enzymes it
// shows, drawing, flipping, its origin and its size unit.

#include <cstdint>

namespace bandex {

void ShowMap();
void HideMap();
// The map options dialog: which enzymes the map shows and which is at its
// top. The number of enzymes shown, or -1 when it was cancelled (the map's
// settings then stay as they were).
int32_t ChooseMapEnzymes();
// Draws the map of the molecule in the map window, opening it when needed.
void DrawMap();
void FlipMap();
void ChangeOrigin();
// Fragment sizes in the unit of the submenu item chosen.
void SetSizeUnit();

} // namespace bandex
