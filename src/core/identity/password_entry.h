#pragma once

// Typing a password into a password field. The characters go into the
// password buffer, never into the field, and Backspace takes the last one
// back. The buffer holds the UTF-8 bytes of what was typed, exactly the codes
// the opening window's password text gives, so one password has one hash
// wherever it is typed. A password that does not fit the buffer is refused
// everywhere with one message, never cut short.

#include "core/session/session_state.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace bandex {

inline constexpr int32_t kBackspaceCode = 8;

inline constexpr std::string_view kPasswordTooLongMessage
    = "A password may have at most 16 characters (an accented or non-Latin letter counts as two or "
      "more).  Please type a shorter one.";

void ClearPasswordBuffer(PasswordBuffer& buffer);

// A key typed into a password field: `code` is the character typed (a
// Unicode code point), or 8 for Backspace. Other control characters (Enter,
// Tab, Escape) and Delete are no part of a password and change nothing.
void TypePasswordKey(PasswordBuffer& buffer, int32_t code);

// More was typed than the buffer holds.
bool PasswordTooLong(const PasswordBuffer& buffer);

// The codes typed, for HashPassword.
std::vector<uint8_t> PasswordBufferCodes(const PasswordBuffer& buffer);

// A password typed as one text (the opening window's hidden field) is too
// long for the buffer.
bool PasswordTextTooLong(std::string_view password);

// Fills the buffer with a password typed as one text, as far as it fits.
void FillPasswordBuffer(PasswordBuffer& buffer, std::string_view password);

} // namespace bandex
