#pragma once

// The steps of start-up that stand on their own (RunStartup runs them all
// in order; tests reach them one by one).

namespace bandex {

// Loads the class's set-up store into the override records (none: the
// string table's defaults). A file that the check refuses is reported and
// ends the program rather than running the class on the wrong set-up (values
// edited by hand end it without a word). Notes that the lab's locked set-up
// is in use where a --setup file was named.
void LoadSetupStoreAtStart();

// The set-up values (1041, 1..10) match their checksum (1038, 3).
bool SetupValuesMatch();

// Window 798 on a display with large fonts: "&Close" ends the program.
void LargeFontsNote();

// Window 400; its small picture (with Alt) and its key (F2) lead to the
// control-mode entry.
void WelcomeWindow();

// Start-up goes to the set-up (the control-mode entry) instead of the
// welcome window: "bandex setup". A setting made at launch.
void AskForSetUpAtStart(bool asked);

void RunStartup();

} // namespace bandex
