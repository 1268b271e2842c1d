#pragma once

// Texts of the logic are short strings: at most 255 bytes. Longer texts are
// cut, never in the middle of a multi-byte character.

#include "core/strings/indexed_strings.h"

#include <string>
#include <string_view>

namespace bandex {

inline std::string CutToShortString(std::string_view text) {
    if (text.size() <= kShortStringMax) return std::string(text);
    std::size_t length = kShortStringMax;
    // Step back over UTF-8 continuation bytes so the cut lands on a character boundary.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return std::string(text.substr(0, length));
}

} // namespace bandex
