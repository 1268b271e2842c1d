/*
 * Decodes and encodes UTF-8 one code point at a time. CharacterAt reads the sequence at a byte
 * offset and falls back to the lone byte when it is malformed. CodePointsOfUtf8 walks a text with
 * CharacterAt and gives up at the first such byte, while AppendUtf8 encodes one scalar value.
 */
#include "core/strings/utf8_text.h"

namespace bandex {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const auto lead = static_cast<unsigned char>(text[at]);
    // The fallback: the byte as its own code, one byte long, well-formed only when it is ASCII.
    const Utf8Character single { lead, 1, lead < 0x80 };
    std::size_t length = 0;
    char32_t code = 0;
    char32_t lowest = 0; // shorter sequences must be used where they suffice
    if (lead < 0x80) {
        return single;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        return single;
    }
    if (at + length > text.size()) return single;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return single;
        // Example: E2 82 AC builds 0x2, then 0x82, then 0x20AC, which is at least 0x800, so it is
        // one well-formed three-byte character.
        code = (code << 6) | (byte & 0x3F);
    }
    // Rejects overlong forms such as C0 80 (code 0, below 0x80) and sequences that decode above
    // 0x10FFFF or into the surrogates.
    if (code < lowest || !IsUnicodeScalarValue(code)) return single;
    return { code, length, true };
}

std::optional<std::vector<int32_t>> CodePointsOfUtf8(std::string_view text) {
    std::vector<int32_t> codes;
    // Each code point takes at least one byte, so the text's length bounds the count.
    codes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = CharacterAt(text, at);
        if (!character.wellFormed) return std::nullopt;
        codes.push_back(static_cast<int32_t>(character.code));
        at += character.length;
    }
    return codes;
}

void AppendUtf8(std::string& out, int32_t codePoint) {
    const auto c = static_cast<uint32_t>(codePoint);
    // Takes the value as given, with no range check. Example: 0xE9 gives C3 A9.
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
