#include "core/strings/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bandex {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// printf with a runtime format; small buffers suffice for the formats used here.
template <typename... Args> std::string Format(const char* format, Args... args) {
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(
        buffer, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

} // namespace

std::string ShortNumberText(int32_t value) {
    // Five significant digits: beyond 99999 the fixed form cannot hold the
    // value exactly, so it switches to scientific notation.
    if (value > 99999 || value < -99999) return Format("%.4E", static_cast<double>(value));
    return std::to_string(value);
}

std::string LongNumberText(int32_t value) {
    return std::to_string(value);
}

std::string RealNumberText(double value, int32_t decimals) {
    if (decimals == 10) return Format("%.2G", value);
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    if (std::fabs(value) >= 1e7) return Format("%.6E", value); // beyond 7 significant digits
    return Format("%.*f", static_cast<int>(decimals), value);
}

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    text = Trim(text);
    // A "+" may stand only before a digit ("+-5" is no number).
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseRealNumber(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace bandex
