#pragma once

// Texts are UTF-8. Where each character of a text counts by its code point
// (a student's name), this walks it one character at a time, never failing:
// a byte that does not start a well-formed sequence counts as one character
// whose code is the byte itself, as it would be in Latin-1. Files that
// store one number per character take only well-formed text. (To cut a text
// to a number of characters, see FirstCharacters in short_text.h.)

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

struct Utf8Character {
    char32_t code = 0; // the Unicode code point
    std::size_t length = 0; // bytes taken; 0 only at the end of the text
    bool wellFormed = true; // false: a lone byte taken as its Latin-1 character
};

// The character that starts at byte `at` of text.
Utf8Character CharacterAt(std::string_view text, std::size_t at);

// A Unicode scalar value: 0..0x10FFFF outside the surrogates 0xD800..0xDFFF.
constexpr bool IsUnicodeScalarValue(int64_t code) {
    return code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

// The code points of well-formed UTF-8 text, or nothing for text that is not
// (a stray or missing continuation byte, an overlong form, a surrogate, a
// value above 0x10FFFF).
std::optional<std::vector<int32_t>> CodePointsOfUtf8(std::string_view text);

// Appends the UTF-8 form of a scalar value (see IsUnicodeScalarValue).
void AppendUtf8(std::string& out, int32_t codePoint);

} // namespace bandex
