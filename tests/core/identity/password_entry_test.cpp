/*
 * Feeds a PasswordBuffer key by key and checks what it holds. TypePasswordKey appends a
 * character's UTF-8 bytes, backspace removes the last whole character, and control keys add
 * nothing. Past 16 bytes the buffer stores no more and reports PasswordTooLong until enough
 * backspaces are pressed. A typed buffer must equal FillPasswordBuffer on the same text and must
 * hash the same as PasswordCodes of that text.
 */
#include "core/identity/password_entry.h"
#include "core/identity/password_hash.h"
#include "core/strings/utf8_text.h"

#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

// Types a text one character (code point) at a time, as the keys arrive.
void Type(PasswordBuffer& buffer, std::string_view text) {
    // Input that is not valid UTF-8 yields no code points, and the assertion then ends the test.
    const std::optional<std::vector<int32_t>> codes = CodePointsOfUtf8(text);
    ASSERT_TRUE(codes.has_value());
    for (int32_t code : *codes) TypePasswordKey(buffer, code);
}

// Rebuilds the stored bytes as a string so they compare directly with UTF-8 literals.
std::string Typed(const PasswordBuffer& buffer) {
    const std::vector<uint8_t> codes = PasswordBufferCodes(buffer);
    return { codes.begin(), codes.end() };
}

// The list mixes ASCII, a two-byte accented letter and two three-byte characters, so multi-byte
// keys are checked against the text path.
TEST(PasswordEntry, TypedKeysGiveTheCodesTheSameTextGivesWhereverItIsTyped) {
    for (std::string_view password :
        { "secret", "Tutor 2026!", "0123456789abcdef", "Zo\u00EB", "\u738B\u5C0F" }) {
        PasswordBuffer typed;
        Type(typed, password);
        PasswordBuffer filled;
        FillPasswordBuffer(filled, password);
        EXPECT_EQ(Typed(typed), std::string(password));
        EXPECT_EQ(PasswordBufferCodes(typed), PasswordBufferCodes(filled));
        EXPECT_FALSE(PasswordTooLong(typed));
        EXPECT_FALSE(PasswordTooLong(filled));

        // Each side gets its own zeroed table and a fresh generator, so only the codes can make
        // the hashes differ.
        PasswordTable keysTable {}, textTable {};
        LaggedGenerator g1, g2;
        EXPECT_EQ(HashPassword(1, PasswordBufferCodes(typed), keysTable, g1),
            HashPassword(1, PasswordCodes(password), textTable, g2));
    }
}

TEST(PasswordEntry, BackspaceTakesBackTheLastCharacterAndNothingOnAnEmptyBuffer) {
    PasswordBuffer buffer;
    TypePasswordKey(buffer, kBackspaceCode);
    EXPECT_EQ(buffer.count, 0);
    Type(buffer, "ab\u00EB");
    EXPECT_EQ(buffer.count, 4); // the accented letter is two bytes
    TypePasswordKey(buffer, kBackspaceCode);
    EXPECT_EQ(Typed(buffer), "ab");
    // Five backspaces on a two-character buffer: the extra presses on an empty buffer change
    // nothing.
    for (int i = 0; i < 5; ++i) TypePasswordKey(buffer, kBackspaceCode);
    EXPECT_EQ(buffer.count, 0);
    Type(buffer, "x");
    EXPECT_EQ(Typed(buffer), "x");
}

TEST(PasswordEntry, EnterTabEscapeAndDeleteAreNoPartOfAPassword) {
    PasswordBuffer buffer;
    Type(buffer, "ab");
    // Enter, Tab, Escape, line feed, NUL, Delete and Ctrl+V are ignored, leaving the two typed
    // letters intact.
    for (int32_t code : { 13, 9, 27, 10, 0, 127, 22 /* Ctrl+V */ }) TypePasswordKey(buffer, code);
    EXPECT_EQ(Typed(buffer), "ab");
}

// Typing 18 characters stores 16 and sets the flag. The first backspace takes back one of the
// refused characters (17 counted, still too long), and the second brings it back to 16 with the
// stored text untouched.
TEST(PasswordEntry, MoreThanSixteenIsTooLongUntilTakenBackAndNeverCutShort) {
    PasswordBuffer buffer;
    Type(buffer, "0123456789abcdef");
    EXPECT_FALSE(PasswordTooLong(buffer));
    Type(buffer, "gh");
    EXPECT_TRUE(PasswordTooLong(buffer));
    EXPECT_EQ(buffer.count, 16);
    TypePasswordKey(buffer, kBackspaceCode);
    EXPECT_TRUE(PasswordTooLong(buffer));
    TypePasswordKey(buffer, kBackspaceCode);
    EXPECT_FALSE(PasswordTooLong(buffer));
    EXPECT_EQ(Typed(buffer), "0123456789abcdef");

    // A character that would not fit whole is not split.
    PasswordBuffer accented;
    // Fifteen ASCII bytes plus the two-byte letter would make 17, so the letter is dropped whole
    // and the flag is set.
    Type(accented, "0123456789abcde\u00EB");
    EXPECT_TRUE(PasswordTooLong(accented));
    EXPECT_EQ(Typed(accented), "0123456789abcde");

    EXPECT_FALSE(PasswordTextTooLong("0123456789abcdef"));
    EXPECT_TRUE(PasswordTextTooLong("0123456789abcdefg"));
    PasswordBuffer filled;
    FillPasswordBuffer(filled, "0123456789abcdefg");
    EXPECT_TRUE(PasswordTooLong(filled));
    // Clearing resets both the stored bytes and the too-long flag.
    ClearPasswordBuffer(filled);
    EXPECT_FALSE(PasswordTooLong(filled));
    EXPECT_EQ(filled.count, 0);
}

} // namespace
} // namespace bandex
