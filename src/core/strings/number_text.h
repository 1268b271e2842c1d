#pragma once

// Number <-> text conversions of the facade's shared numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bandex {

// Kind 2: a whole number as digits while it has at most 5 of them; a wider
// value is shown in scientific notation with 5 significant digits.
std::string ShortNumberText(int32_t value);

// Kind 3: plain decimal.
std::string LongNumberText(int32_t value);

// Kind 5: decimals 10 gives general notation with 2 significant digits;
// otherwise fixed notation with that many decimals (precision 7).
std::string RealNumberText(double value, int32_t decimals);

// A whole decimal number (optional sign, surrounding blanks allowed); nothing
// for empty text, other text, or a value outside 32 bits.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

// The same, with 0 for empty text and text that is no number.
inline int32_t NumberFromText(std::string_view text) {
    return ParseWholeNumber(text).value_or(0);
}

// A real number; nothing for text that is no number.
std::optional<double> ParseRealNumber(std::string_view text);

} // namespace bandex
