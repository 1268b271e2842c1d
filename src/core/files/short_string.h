#pragma once

#include "core/strings/short_text.h"

#include <string>
#include <string_view>

namespace bandex {

// Texts of the logic hold at most 255 bytes; longer ones are cut between
// two characters.
inline std::string ShortString(std::string_view text) {
    return CutToShortString(text);
}

} // namespace bandex
