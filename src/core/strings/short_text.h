#pragma once

// Texts of the logic are short strings: at most 255 bytes. Longer texts are
// cut, never in the middle of a multi-byte character.

#include "core/strings/indexed_strings.h"

#include <string>
#include <string_view>

namespace bandex {

inline bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

inline std::string CutToShortString(std::string_view text) {
    if (text.size() <= kShortStringMax) return std::string(text);
    std::size_t length = kShortStringMax;
    // Step back over UTF-8 continuation bytes so the cut lands on a character boundary.
    while (length > 0 && IsUtf8Continuation(text[length])) --length;
    return std::string(text.substr(0, length));
}

// The first count characters of a UTF-8 text (a character is a lead byte with
// its continuation bytes), so a limit counts what the student sees.
inline std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsUtf8Continuation(text[i])) continue;
        if (characters == count) return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

} // namespace bandex
