#pragma once

namespace bandex {

// Sets the session's defaults, reads the nine exercise parameters (1041, 1..9)
// and the instructor's choice whether students may save their work (1041, 11),
// and arranges the menus that depend on them.
void ReadParametersAtStart();

} // namespace bandex
