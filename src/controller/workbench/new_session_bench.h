#pragma once

// The user-visible clearing of the bench when a new session, a trial or a
// new trial sequence starts. Not to be confused with ResetProgramState
// (controller/dispatch/program_state.h), which puts every record back as at load.

namespace bandex {

// No pipette, no photographs, no identity yet, and only the File commands
// available in the menus.
void ClearBenchForNewSession();

// Forgets the fragments cut out so far: only the whole DNA is left to digest.
void ClearStoredSamples();

// The gel, the pipette and the cutter go, with every photograph and stored
// sample, and the gel count starts again from 0: nothing of the molecule
// worked on so far is left to mix with the next one. Only Pour a Gel is
// offered on the Workbench menu.
void StartBenchAfresh();

} // namespace bandex
