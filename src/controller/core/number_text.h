#pragma once

// Reading a number text as the program's number conversion does: an optional
// sign and decimal digits that fit in 32 bits, blanks around them allowed;
// anything else counts as 0.

#include <cstdint>
#include <optional>
#include <string_view>

namespace bandex {

// The value of an integer text, nothing when the text is not one.
std::optional<int32_t> IntegerFromText(std::string_view text);

// The value of an integer text, 0 for empty text or text that is not a number.
inline int32_t NumberFromText(std::string_view text) {
    return IntegerFromText(text).value_or(0);
}

} // namespace bandex
