#pragma once

// Texts are UTF-8. Where each character of a text counts by its code point
// (a student's name), this walks it one character at a time, never failing:
// a byte that does not start a well-formed sequence counts as one character
// whose code is the byte itself, as it would be in Latin-1. (To cut a text
// to a number of characters, see FirstCharacters in short_text.h.)

#include <cstddef>
#include <string_view>

namespace bandex {

struct Utf8Character {
    char32_t code = 0; // the Unicode code point
    std::size_t length = 0; // bytes taken; 0 only at the end of the text
};

// The character that starts at byte `at` of text.
Utf8Character CharacterAt(std::string_view text, std::size_t at);

} // namespace bandex
