#pragma once

// The instructor's set-up: the control-mode entry from the welcome window,
// the set-up flow (password, parameters, confirmation, the store written) and
// the parameter dialog. ControlModeEntry and SetupFlow are declared with the
// other commands (controller/commands.h).

#include <cstdint>

namespace bandex {

// Window 330, from its defaults: shown, the instructor's choices; not shown,
// the defaults. Stores the parameters (and whether students may save their
// work) and reads them again as at start. Cancel quits.
void ParameterDialog(bool shown);

// The password hash stored as (1041, 10), as a number.
int32_t StoredPasswordHash();

// The checksum of the values (1041, 1..10) as they stand now.
int32_t SetupChecksumOfStore();

// The instructor's set-up: ends the program unless "Answers" is chosen. On a
// computer whose set-up the lab has locked, "Go on" and "Reset" say where the
// lab's set-up file is and change nothing.
void SetupFlow();

} // namespace bandex
