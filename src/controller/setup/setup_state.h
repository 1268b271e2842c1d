#pragma once

// What the instructor's set-up keeps while it runs: the password table of the
// first entry, the password field whose keys are being typed, the values the
// parameter dialog's scroll bars and value labels are bound to, the notes
// of the set-up file to keep, and the lab's file that locks the set-up.

#include "core/identity/password_hash.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bandex {

struct SetupState {
    // Built by the first entry of the password, used again by the second.
    PasswordTable passwordTable {};
    // The password field whose typed keys reach the password buffer (0: none).
    int32_t keysWindow = 0;
    int32_t keysField = 0;
    // Always empty: a password field is bound to it to be emptied.
    std::string emptyField;
    // The parameter dialog's values 1..4 (entries 0..3): sequence length,
    // spacing of sites, circular percentage, variability.
    std::array<int32_t, 4> parameterValues {};
    // The lines of the set-up file in use that are no records (an
    // instructor's notes), written back first when the set-up is done again.
    std::vector<std::string> storeNotes;
    // The lab's set-up file, when it locks this computer's set-up: the
    // set-up is not changed here.
    std::optional<std::string> labSetupFile;
};

// The one set-up record of the run.
SetupState& CurrentSetup();

} // namespace bandex
