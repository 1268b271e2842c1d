#pragma once

// Where the program keeps the view's settings (the zoom) from one run to
// the next: nowhere (the state at load, so a test keeps nothing unless it
// names a file of its own), the user's own settings (the program installs
// them at launch: the file Bandex.conf in the user's configuration folder
// for Bandex, beside the class's set-up file), or a given file (tests).

#include <cstdint>
#include <optional>
#include <string>

namespace bandex {

void KeepViewSettingsForUser();
void KeepViewSettingsInFile(const std::string& path);
// Nothing kept, nothing read (ResetProgramState).
void KeepNoViewSettings();

// The zoom kept by an earlier run, as it was written (the caller checks it
// is one of the steps); nothing when none was kept or nothing is kept.
std::optional<int32_t> KeptZoom();

// The file the settings are kept in, for a message; empty when none is.
std::string ViewSettingsFile();

// Keeps the zoom for the next start. False when the settings could not be
// written (nothing is kept then; with nothing to keep in, true).
bool KeepZoom(int32_t percent);

} // namespace bandex
