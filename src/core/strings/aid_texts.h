#pragma once

// The texts of the student aids (the next-step line, the sizes window) and of
// the views added to the program's windows, kept in
// resources/strings/aid_texts.txt in the string table's format: group 110 the
// View menu, 753 the next-step line, 757 the sizes window, 766 the map's
// heading.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bandex {

inline constexpr std::string_view kAidTextsResource = "strings/aid_texts.txt";

// The text of (group, index); empty when there is none.
std::string AidText(int32_t group, int32_t index);

// The text with "%1", "%2", ... replaced by the values in order; a mark with
// no value is left as it is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace bandex
