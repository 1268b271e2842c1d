/*
 * Routes keys typed into one chosen dialog field into the session's password buffer, not into the
 * field. BeginPasswordEntry records the field, PasswordFieldKey drops keys from any other field,
 * EndPasswordEntry stops routing, and HashTypedPassword hashes the buffer.
 */
#include "controller/setup/password_fields.h"

#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/setup/setup_state.h"
#include "core/identity/password_entry.h"
#include "facade/facade.h"

#include <string>

namespace bandex {
namespace {

// Binds the field to the always-empty string and writes it, so the field shows nothing.
void EmptyField(int32_t window, int32_t field) {
    SelectControl(window, field);
    BindControl(kTextKind, &CurrentSetup().emptyField);
    WriteControl(window, field);
}

} // namespace

void BeginPasswordEntry(int32_t window, int32_t field) {
    ClearPasswordBuffer(Session().password);
    CurrentSetup().keysWindow = window;
    CurrentSetup().keysField = field;
    SelectControlFocus(window, field);
}

void EndPasswordEntry() {
    CurrentSetup().keysWindow = 0;
    CurrentSetup().keysField = 0;
}

void PasswordFieldKey(int32_t window, int32_t field, int32_t code) {
    const SetupState& setup = CurrentSetup();
    // keysWindow 0 means no entry is active.
    if (setup.keysWindow == 0 || window != setup.keysWindow || field != setup.keysField) return;
    auto& event = Session().event;
    event.KeyEventKind = kTypedKeyEvent;
    event.KeyCode = code;
    TypePasswordKey(Session().password, code);
}

void ShowPasswordTooLong() {
    Shared().TextBuffer = std::string(kPasswordTooLongMessage);
    ShowWarningMessage();
}

// The buffer is emptied along with the field, so another try starts fresh.
bool RefusedAsTooLong(int32_t window, int32_t field) {
    if (!PasswordTooLong(Session().password)) return false;
    ShowPasswordTooLong();
    ClearPasswordBuffer(Session().password);
    EmptyField(window, field);
    SelectControlFocus(window, field);
    return true;
}

int32_t HashTypedPassword(int32_t mode) {
    const std::vector<uint8_t> codes = PasswordBufferCodes(Session().password);
    // The table lives in CurrentSetup, so mode 1 must run before mode 2 can reuse it.
    return HashPassword(mode, codes, CurrentSetup().passwordTable, CurrentBench().generator);
}

} // namespace bandex
