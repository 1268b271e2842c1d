#pragma once

// A student's identity: the name (turned into a four-digit number) or the
// number typed at the opening window.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bandex {

constexpr int32_t kLowestStudentNumber = 1000;
constexpr int32_t kHighestStudentNumber = 9999;

// The opening window's name field keeps this many characters of a name.
constexpr std::size_t kNameFieldMax = 40;

inline constexpr std::string_view kBothEntriesWarning = "Shouldn't have entry in both name and number ";
inline constexpr std::string_view kNoEntryWarning = "Need a name or valid number";

struct StudentEntry {
    std::string studentName;
    int32_t studentNumber = 0;
    bool nameEntered = false;
    bool numberEntered = false;
    bool complete = false;
    std::string_view warning; // empty when the entry is complete
};

// 1000..9999 from a name (UTF-8): one step per character; the letters a-z
// count without regard to case, the digits 1 to 9 and ":" by their codes,
// every other character 0; v := 3v + m from 17 with 32-bit wrap-around.
int32_t NumberOfName(std::string_view name);

// The opening window's decision on its two texts. With both filled in the
// entry is refused with its warning and nothing else is decided.
StudentEntry NameToNumber(std::string_view nameText, std::string_view numberText);

} // namespace bandex
