#pragma once

// The instructor's password fields (windows 299 and 301): what is typed into
// them goes into the session's password buffer, not into the field.

#include <cstdint>

namespace bandex {

// The buffer emptied, and the keys typed into (window, field) going into it
// from now on; the field takes the keyboard focus.
void BeginPasswordEntry(int32_t window, int32_t field);

// No field's keys reach the buffer any more.
void EndPasswordEntry();

// A key typed into a key-reporting field of a dialog: 8 for Backspace, else
// the character. Only the field of BeginPasswordEntry takes it.
void PasswordFieldKey(int32_t window, int32_t field, int32_t code);

// The message that refuses a password longer than the buffer holds.
void ShowPasswordTooLong();

// When the entry typed into (window, field) was too long: the message, the
// buffer and the field emptied for another try, and true.
bool RefusedAsTooLong(int32_t window, int32_t field);

// The hash of what the buffer holds (mode 1 builds the password table, mode 2
// reuses it).
int32_t HashTypedPassword(int32_t mode);

} // namespace bandex
