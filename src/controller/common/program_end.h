#pragma once

// The end of the program, from wherever it is decided.

namespace bandex {

// Ends the program; a non-zero status says it refused to run (a refused
// set-up).
void Quit(int exitStatus = 0);

} // namespace bandex
