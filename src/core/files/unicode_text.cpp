/*
 * Converts between UTF-8 text and Unicode code points. CodePointsOfUtf8 reads a lead byte, keeps
 * its payload bits and folds in six bits per continuation byte, then refuses overlong forms,
 * surrogates and values past 0x10FFFF. Any malformed sequence empties the whole result rather than
 * skipping the bad bytes. AppendUtf8 goes the other way and picks the sequence length from the
 * size of the value.
 */
#include "core/files/unicode_text.h"

namespace bandex {

namespace {

// Length of the sequence a lead byte opens, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only lead overlong two-byte forms of values
    // below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The smallest code point each sequence length may carry: anything below is overlong.
constexpr int32_t kSmallestOfLength[5] = { 0, 0, 0x80, 0x800, 0x10000 };

} // namespace

std::optional<std::vector<int32_t>> CodePointsOfUtf8(std::string_view text) {
    std::vector<int32_t> codes;
    codes.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // A sequence cut short by the end of the text is refused before any of its continuation
        // bytes is read.
        if (length == 0 || text.size() - i < static_cast<std::size_t>(length)) return std::nullopt;
        // The lead keeps its low 7 - length bits: for length 3 the mask is 0xFF >> 4 = 0x0F, and
        // for length 2 it is 0x1F.
        int32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0 and is refused as overlong against 0x800; ED A0 80 decodes to
        // 0xD800 and is refused as a surrogate.
        if (code < kSmallestOfLength[length] || !IsUnicodeScalarValue(code)) return std::nullopt;
        codes.push_back(code);
        i += length;
    }
    return codes;
}

void AppendUtf8(std::string& out, int32_t codePoint) {
    const auto c = static_cast<uint32_t>(codePoint);
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace bandex
