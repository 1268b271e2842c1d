#pragma once

// Texts are held as UTF-8; files that store one number per character need
// the characters' Unicode code points.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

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
