#pragma once

// Names and the numbers they give, one step per character: the opening
// window, the command line and the core must all agree on these. Accented
// and non-Latin letters count 0, as a blank does, whatever their UTF-8 length.

#include <cstdint>
#include <string_view>

namespace bandex::test_support {

struct StudentName {
    std::string_view name;
    int32_t number;
};

inline constexpr StudentName kStudentNames[] = {
    { "abc", 2309 }, { "Zoe", 2575 }, { "Zo\u00EB", 2506 }, // 5518 when counted by bytes
    { "M\u00FCller", 8129 }, // 7337 by bytes
    { "Jos\u00E9 N\u00FA\u00F1ez", 8830 }, { "S\u00F8ren Kierkegaard", 2885 },
    { "\u0141ukasz \u017B\u00F3\u0142\u0107", 2161 },
    { "\u0414\u043C\u0438\u0442\u0440\u0438\u0439", 2179 }, // Cyrillic: seven characters that count 0
    { "\u738B\u5C0F\u660E", 1459 }, // three CJK characters of three bytes each
    { "\u1F08\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2", 5833 },
    { "Ada \U0001F642", 3817 }, // a four-byte character
};

} // namespace bandex::test_support
