/*
 * Turns a student's entry into a StudentEntry and checks the result. A name typed alone gives a
 * number worked out from its characters, always in kLowestStudentNumber..kHighestStudentNumber. A
 * number typed alone is accepted only if it parses to a four-digit value. Filling both fields is
 * refused with a fixed warning. NumberOfName and NameToNumber must agree on every name, and
 * ParseWholeNumber and NumberFromText cover the integer text underneath.
 */
#include "core/identity/name_to_number.h"
#include "core/strings/number_text.h"
#include "support/student_names.h"

#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

// One name and the number NameToNumber must give for it.
struct NameCase {
    std::string name;
    int32_t number;
};

class NameNumbers : public ::testing::TestWithParam<NameCase> { };

// The number field is left empty, so only the name decides the entry: it must be complete, flagged
// as a name, carry the computed number and have no warning.
TEST_P(NameNumbers, NameGivesItsNumber) {
    const StudentEntry entry = NameToNumber(GetParam().name, "");
    EXPECT_TRUE(entry.complete);
    EXPECT_TRUE(entry.nameEntered);
    EXPECT_FALSE(entry.numberEntered);
    EXPECT_EQ(entry.studentName, GetParam().name);
    EXPECT_EQ(entry.studentNumber, GetParam().number);
    EXPECT_TRUE(entry.warning.empty());
}

// "abc" and "ABC" share 2309, so letter case does not change the number; " " and "  " differ, so
// every blank counts as a character.
INSTANTIATE_TEST_SUITE_P(Examples, NameNumbers,
    ::testing::Values(NameCase { "abc", 2309 }, NameCase { "ABC", 2309 }, NameCase { " ", 1051 },
        NameCase { "  ", 1153 }, NameCase { "a b", 2110 }, NameCase { "ab", 1414 },
        // "0" and punctuation count 0 like a blank; "1".."9" and ":" by code.
        NameCase { "0", 1051 }, NameCase { "-", 1051 }, NameCase { "9", 1108 }, NameCase { ":", 1109 }));

// kStudentNames pairs names with their expected numbers, and NameToNumber must give exactly what
// NumberOfName gives, so the entry adds nothing to the number.
TEST(NameToNumber, EachCharacterIsOneStepWhateverItsUtf8Length) {
    for (const auto& [name, number] : test_support::kStudentNames) {
        EXPECT_EQ(NumberOfName(name), number) << name;
        EXPECT_EQ(NameToNumber(name, "").studentNumber, number) << name;
    }
    // A stray byte that starts no character counts as one character (its
    // Latin-1 reading), as the accented letter it stands for does.
    EXPECT_EQ(NumberOfName("Zo\xEB"), NumberOfName("Zo\u00EB"));
}

TEST(NameToNumber, LongNamesWrapIn32BitsAndStayInRange) {
    const std::string longName = "Maximiliana Wilhelmina Featherstonehaugh-Cholmondeley";
    const int32_t number = NameToNumber(longName, "").studentNumber;
    EXPECT_EQ(number, NumberOfName(longName));
    EXPECT_GE(number, kLowestStudentNumber);
    EXPECT_LE(number, kHighestStudentNumber);
    // Names of every length up to 255 characters stay in 1000..9999, including bytes above 127.
    std::string name;
    // Alternating 'z' with byte 200 makes the name one byte longer on each pass, so every length
    // is checked; ASSERT stops at the first length that falls out of range.
    for (int i = 0; i < 255; ++i) {
        name += static_cast<char>(i % 2 == 0 ? 'z' : 200);
        const int32_t n = NumberOfName(name);
        ASSERT_GE(n, kLowestStudentNumber);
        ASSERT_LE(n, kHighestStudentNumber);
    }
}

// Text typed in the number field, whether it makes a student entry, and the studentNumber expected
// even when it is refused.
struct NumberCase {
    std::string text;
    bool valid;
    int32_t number;
};

class TypedNumbers : public ::testing::TestWithParam<NumberCase> { };

// A refused text still carries its parsed value ("0999" gives 999, "10000" gives 10000); text that
// does not parse gives 0, and every refusal carries kNoEntryWarning.
TEST_P(TypedNumbers, OnlyFourDigitNumbersAreStudents) {
    const StudentEntry entry = NameToNumber("", GetParam().text);
    EXPECT_EQ(entry.numberEntered, GetParam().valid);
    EXPECT_EQ(entry.complete, GetParam().valid);
    EXPECT_FALSE(entry.nameEntered);
    EXPECT_EQ(entry.studentNumber, GetParam().number);
    EXPECT_EQ(entry.warning, GetParam().valid ? std::string_view {} : kNoEntryWarning);
}

// A leading '+' and surrounding blanks are accepted, while "99999999999" overflows 32 bits and
// gives 0, like any other non-number.
INSTANTIATE_TEST_SUITE_P(Examples, TypedNumbers,
    ::testing::Values(NumberCase { "1000", true, 1000 }, NumberCase { "9999", true, 9999 },
        NumberCase { "0999", false, 999 }, NumberCase { "10000", false, 10000 }, NumberCase { "", false, 0 },
        NumberCase { "12a4", false, 0 }, NumberCase { "99999999999", false, 0 },
        NumberCase { "+2309", true, 2309 }, NumberCase { " 2309 ", true, 2309 },
        NumberCase { "-2309", false, -2309 }));

// Neither flag is set when both fields are filled, and the warning is compared byte for byte,
// trailing blank included.
TEST(NameToNumber, BothEntriesAreRefusedWithTheTrailingBlankWarning) {
    const StudentEntry entry = NameToNumber("abc", "2309");
    EXPECT_FALSE(entry.complete);
    EXPECT_FALSE(entry.nameEntered);
    EXPECT_FALSE(entry.numberEntered);
    EXPECT_EQ(entry.warning, "Shouldn't have entry in both name and number ");
}

// ParseWholeNumber accepts the whole int32 range but nothing one past it, and rejects doubled
// signs, a lone sign, inner blanks and exponents; NumberFromText turns a rejected text into 0.
TEST(NumberText, OnlyWholeIntegerTextsAreNumbers) {
    EXPECT_EQ(ParseWholeNumber("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ParseWholeNumber("2147483647"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ParseWholeNumber("2147483648"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("+-5"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("+"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("5 5"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("1e3"), std::nullopt);
    EXPECT_EQ(NumberFromText("583907"), 583907);
    EXPECT_EQ(NumberFromText("x"), 0);
}

} // namespace
} // namespace bandex
