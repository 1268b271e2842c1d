/*
 * Spots a student number typed into the name field and words the question put about it, offering
 * the number only when the number field is empty and the name field holds nothing but digits.
 */
#include "core/identity/number_typed_as_name.h"

#include "core/identity/name_to_number.h"

#include <algorithm>

namespace bandex {

std::optional<int32_t> NumberTypedAsName(std::string_view nameText, std::string_view numberText) {
    if (!numberText.empty() || nameText.empty()) return std::nullopt;
    if (!std::all_of(nameText.begin(), nameText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Leading zeros are the only way for more than four digits to stay in range.
    const std::size_t first = std::min(nameText.find_first_not_of('0'), nameText.size());
    // For example, "009680" leaves "9680". All zeros leave nothing, because npos is clamped to the
    // size, and the length check then refuses them.
    const std::string_view digits = nameText.substr(first);
    if (digits.size() != 4) return std::nullopt;
    int32_t number = 0;
    for (const char c : digits) number = number * 10 + (c - '0');
    if (number < kLowestStudentNumber || number > kHighestStudentNumber) return std::nullopt;
    return number;
}

std::string NumberTypedAsNameQuestion(int32_t number) {
    return "You typed a number where your name goes. Is " + std::to_string(number) + " your number?";
}

} // namespace bandex
