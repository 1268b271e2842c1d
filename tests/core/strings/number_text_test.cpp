/*
 * Checks the conversions between numbers and text: short whole numbers, long whole numbers, reals
 * with a digit-count argument, and parsing whole and real numbers from user text. Each case pins
 * an exact string or an exact optional result, so any change in format shows up.
 */
#include "core/strings/number_text.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(NumberText, ShortNumbersKeepFiveSignificantDigits) {
    EXPECT_EQ(ShortNumberText(12345), "12345");
    EXPECT_EQ(ShortNumberText(-99999), "-99999");
    EXPECT_EQ(ShortNumberText(0), "0");
    // 123456 has six integer digits, so it turns into a mantissa rounded to four decimals with an
    // exponent: 1.2346E+05.
    EXPECT_EQ(ShortNumberText(123456), "1.2346E+05"); // more than five integer digits
    EXPECT_EQ(ShortNumberText(-2000000), "-2.0000E+06");
}

TEST(NumberText, LongAndRealNumbers) {
    EXPECT_EQ(LongNumberText(583907), "583907");
    EXPECT_EQ(LongNumberText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(RealNumberText(3.14159, 2), "3.14");
    EXPECT_EQ(RealNumberText(1.5, 0), "2");
    EXPECT_EQ(RealNumberText(0.0123, 10), "0.012");
    EXPECT_EQ(RealNumberText(1234.5, 10), "1.2E+03");
}

TEST(NumberText, WholeNumbersFromText) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Blanks around the number and a sign are accepted. A trailing letter, a decimal point, a lone
    // sign, and 2147483648, one past the int32 maximum, all give nullopt.
    for (const Case& c :
        std::initializer_list<Case> { { "0", 0 }, { "42", 42 }, { " 42 ", 42 }, { "-7", -7 }, { "+7", 7 },
            { "", std::nullopt }, { "abc", std::nullopt }, { "12x", std::nullopt }, { "1.5", std::nullopt },
            { "2147483647", 2147483647 }, { "2147483648", std::nullopt }, { "-", std::nullopt } })
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, RealNumbersFromText) {
    EXPECT_EQ(ParseRealNumber("2.5"), 2.5);
    EXPECT_EQ(ParseRealNumber(" -1e3 "), -1000.0);
    EXPECT_EQ(ParseRealNumber(""), std::nullopt);
    EXPECT_EQ(ParseRealNumber("two"), std::nullopt);
    // Text for infinity is refused, so only finite values come back.
    EXPECT_EQ(ParseRealNumber("inf"), std::nullopt);
}

} // namespace
} // namespace bandex
