#pragma once

// The texts of the student aids (the next-step line, the sizes window), of
// the views added to the program's windows and of the work file's refusals,
// kept in resources/strings/aid_texts.txt in the string table's format:
// group 110 the View menu, 610 why a work file's identity is refused, 753
// the next-step line, 757 the sizes window, 766 the map's heading.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bandex {

inline constexpr std::string_view kAidTextsResource = "strings/aid_texts.txt";

// The text of (group, index); empty when there is none.
std::string AidText(int32_t group, int32_t index);

// The text of (group, index) of an embedded table in the string table's
// format (the resource's name, e.g. "strings/hand_in_texts.txt"), with "%1",
// "%2", ... filled in; empty when there is none. Each table is parsed once.
std::string TableText(std::string_view resource, int32_t group, int32_t index,
    std::initializer_list<std::string_view> values = {});

// The text with "%1", "%2", ... replaced by the values in order; a mark with
// no value is left as it is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace bandex
