#include "controller/core/number_text.h"

#include <charconv>

namespace bandex {

std::optional<int32_t> IntegerFromText(std::string_view text) {
    // Blanks around the number are allowed, as the facade's number conversion allows them.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars takes a leading "-" but no "+"; a "+" may only stand before a digit.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace bandex
