// The instructor's way into the set-up: Alt held while the welcome window's
// small picture is clicked, a key on the welcome window (which no window
// manager takes for itself, as many take Alt with a click), or "bandex
// setup". A program that was set up asks for its password first; a wrong
// one ends the program.

#include "controller/setup/control_mode_entry.h"

#include "controller/common/indexed_number.h"
#include "controller/common/program_end.h"
#include "controller/setup/password_fields.h"
#include "controller/setup/setup_flow.h"
#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "facade/facade.h"

namespace bandex {
namespace {

constexpr int32_t kPasswordField = control::password_entry::kPassword;

// Window 299 until an entry that fits; true when it ended with OK.
bool PasswordTyped() {
    OpenWindow(window::kPasswordEntry, kOpenHidden);
    BeginPasswordEntry(window::kPasswordEntry, kPasswordField);
    bool typed = false;
    do {
        RunModal(window::kPasswordEntry);
        typed = Shared().ModalItem == kOkButton;
    } while (typed && RefusedAsTooLong(window::kPasswordEntry, kPasswordField));
    EndPasswordEntry();
    CloseWindow(window::kPasswordEntry);
    return typed;
}

} // namespace

int32_t StoredPasswordHash() {
    return ReadIndexedNumber(parameter::kGroup, parameter::kPasswordHash, kLongKind);
}

void ControlModeEntry() {
    if (AltKeyDown()) EnterControlMode();
}

void EnterControlMode() {
    if (StoredPasswordHash() == kNotSetUpSeedOffset) {
        SetupFlow();
        return;
    }
    // Closing the window instead of OK is no password either.
    if (!PasswordTyped() || HashTypedPassword(1) != StoredPasswordHash()) {
        Quit();
        return;
    }
    SetupFlow();
}

} // namespace bandex
