#pragma once

// A returning student who types the four-digit number into the name field
// (the field that has the focus) would otherwise become a student named
// "9680", with another student's molecule. The opening window asks first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bandex {

// The number the name field holds when it holds only digits that make a
// student number (1000..9999) and the number field is empty; else nothing.
std::optional<int32_t> NumberTypedAsName(std::string_view nameText, std::string_view numberText);

// The question put to the student about that number.
std::string NumberTypedAsNameQuestion(int32_t number);

} // namespace bandex
