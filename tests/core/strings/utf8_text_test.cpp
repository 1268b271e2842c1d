#include "core/strings/short_text.h"
#include "core/strings/utf8_text.h"

#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

// The characters of a text as CharacterAt walks them.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterAt(text, at).length) ++count;
    return count;
}

TEST(Utf8Text, CharactersAreCountedAndReadByCodePoint) {
    const struct {
        std::string_view text;
        std::size_t characters;
        char32_t first;
    } cases[] = {
        { "", 0, 0 }, { "abc", 3, U'a' }, { "\u00EBx", 2, 0xEB }, // two bytes
        { "\u738B\u5C0F", 2, 0x738B }, // three bytes each
        { "\U0001F642!", 2, 0x1F642 }, // four bytes
        // Broken sequences: each byte that starts none is one character of its own value.
        { "\xEB", 1, 0xEB }, { "\xC3(", 2, 0xC3 }, { "\xE7\x8E", 2, 0xE7 },
        { "\xC0\xAF", 2, 0xC0 }, // an overlong "/"
        { "\xED\xA0\x80", 3, 0xED }, // a surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(CharacterAt(c.text, 0).code, c.first) << c.text;
    }
}

TEST(Utf8Text, FirstCharactersNeverCutsACharacterInHalf) {
    const std::string text = "Zo\u00EB \u738B\U0001F642";
    EXPECT_EQ(FirstCharacters(text, 0), "");
    EXPECT_EQ(FirstCharacters(text, 3), "Zo\u00EB");
    EXPECT_EQ(FirstCharacters(text, 5), "Zo\u00EB \u738B");
    EXPECT_EQ(FirstCharacters(text, 6), text);
    EXPECT_EQ(FirstCharacters(text, 40), text);
    for (std::size_t n = 0; n <= 7; ++n)
        EXPECT_EQ(CharacterCount(FirstCharacters(text, n)), std::min<std::size_t>(n, 6)) << n;
}

} // namespace
} // namespace bandex
