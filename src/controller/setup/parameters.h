#pragma once

namespace bandex {

// Sets the session's defaults, reads the nine exercise parameters (1041, 1..9),
// the instructor's choices whether students may save their work (1041, 11)
// and whether the sizes window is offered (1041, 12), and arranges the menus
// that depend on them.
void ReadParametersAtStart();

} // namespace bandex
