#pragma once

// The user-visible clearing of the bench when a new session starts: no
// pipette, no photographs, no identity yet, and only the File commands
// available in the menus. Not to be confused with ResetProgramState
// (controller/program_state.h), which puts every record back as at load.

namespace bandex {

void ClearBenchForNewSession();

} // namespace bandex
