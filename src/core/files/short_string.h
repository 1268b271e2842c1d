#pragma once

#include <string>
#include <string_view>

namespace bandex {

// Texts of the logic hold at most 255 characters; longer ones are cut.
inline std::string ShortString(std::string_view text) {
    return std::string(text.substr(0, 255));
}

} // namespace bandex
