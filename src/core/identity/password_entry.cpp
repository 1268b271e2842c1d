/*
 * Keeps a password's UTF-8 bytes in a fixed buffer, either key by key or from one whole text. The
 * overflow count records characters that did not fit. Once it is nonzero, typed characters only
 * raise it, and Backspace lowers it before touching any stored byte.
 */
#include "core/identity/password_entry.h"

#include "core/identity/password_hash.h"
#include "core/strings/utf8_text.h"

#include <string>
#include <tuple>

namespace bandex {
namespace {

constexpr int32_t kDeleteCode = 127;
static_assert(std::tuple_size_v<decltype(PasswordBuffer::codes)> == kPasswordMax);

constexpr int32_t Room(const PasswordBuffer& buffer) {
    return static_cast<int32_t>(buffer.codes.size());
}

constexpr bool IsContinuationByte(int32_t code) {
    return (code & 0xC0) == 0x80;
}

} // namespace

void ClearPasswordBuffer(PasswordBuffer& buffer) {
    buffer = PasswordBuffer {};
}

void TypePasswordKey(PasswordBuffer& buffer, int32_t code) {
    if (code == kBackspaceCode) {
        // The last character typed goes, whatever its length in bytes; one
        // that did not fit goes first.
        if (buffer.overflow > 0) {
            --buffer.overflow;
            return;
        }
        while (buffer.count > 0 && IsContinuationByte(buffer.codes[buffer.count - 1])) --buffer.count;
        if (buffer.count > 0) --buffer.count;
        return;
    }
    if (code < ' ' || code == kDeleteCode || !IsUnicodeScalarValue(code)) return;
    std::string bytes;
    AppendUtf8(bytes, code);
    // Room is 16 bytes, so with 15 in use a two-byte character does not fit and is counted as
    // overflow instead.
    if (buffer.overflow > 0 || buffer.count + static_cast<int32_t>(bytes.size()) > Room(buffer)) {
        ++buffer.overflow;
        return;
    }
    for (unsigned char byte : bytes) buffer.codes[buffer.count++] = byte;
}

bool PasswordTooLong(const PasswordBuffer& buffer) {
    return buffer.overflow > 0;
}

std::vector<uint8_t> PasswordBufferCodes(const PasswordBuffer& buffer) {
    std::vector<uint8_t> codes;
    for (int32_t i = 0; i < buffer.count; ++i) codes.push_back(static_cast<uint8_t>(buffer.codes[i]));
    return codes;
}

bool PasswordTextTooLong(std::string_view password) {
    return password.size() > kPasswordMax;
}

void FillPasswordBuffer(PasswordBuffer& buffer, std::string_view password) {
    ClearPasswordBuffer(buffer);
    const std::vector<uint8_t> codes = PasswordCodes(password);
    for (uint8_t code : codes) buffer.codes[buffer.count++] = code;
    // An overflow of 1 only marks the text as too long. The buffer still keeps the first 16 bytes
    // that PasswordCodes returns.
    if (PasswordTextTooLong(password)) buffer.overflow = 1;
}

} // namespace bandex
