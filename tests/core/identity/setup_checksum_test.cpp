/*
 * SetupChecksum multiplies each of the ten set-up values by the square of (10 minus its position),
 * wraps the product in 32 bits and takes its C++ remainder by 256, which keeps the sign. It then
 * adds the ten remainders. The string overload reads each text as a number and counts any
 * non-number as 0.
 */
#include "core/identity/setup_checksum.h"

#include <gtest/gtest.h>
#include <limits>

namespace bandex {
namespace {

// Defaults traced: 12×100=1200 gives 176, 50×81=4050 gives 210, 50×64=3200 gives 128, 583907×1
// gives 227, and the zeros add nothing; 176+210+128+227=741.
TEST(SetupChecksum, DefaultSetUpValuesGive741) {
    const std::array<std::string, kSetupValueCount> defaults
        = { "12", "50", "50", "0", "0", "0", "0", "0", "0", "583907" };
    EXPECT_EQ(SetupChecksum(defaults), 741);
    // Accepting the defaults in the set-up stores parameter 8 as "1": weight 3 x 3.
    std::array<std::string, kSetupValueCount> accepted = defaults;
    // Index 7 has weight 9, so a value of 1 adds 9 to 741.
    accepted[7] = "1";
    EXPECT_EQ(SetupChecksum(accepted), 750);
}

// The name also becomes the test's suffix through the naming lambda below.
struct ChecksumCase {
    const char* name;
    std::array<int32_t, kSetupValueCount> values;
    int32_t checksum;
};

class Checksums : public ::testing::TestWithParam<ChecksumCase> { };

TEST_P(Checksums, RemaindersKeepTheSignOfTheWrappedProduct) {
    EXPECT_EQ(SetupChecksum(GetParam().values), GetParam().checksum);
}

// -512 and INT32_MIN are exact multiples of 256 and give 0, while -300 leaves -44 because the
// remainder keeps the minus sign.
INSTANTIATE_TEST_SUITE_P(Table, Checksums,
    ::testing::Values(ChecksumCase { "AllZero", {}, 0 },
        ChecksumCase { "NegativeHash", { 0, 0, 0, 0, 0, 0, 0, 0, 0, -1 }, -1 },
        ChecksumCase { "NegativeHashMultipleOf256", { 0, 0, 0, 0, 0, 0, 0, 0, 0, -512 }, 0 },
        ChecksumCase { "NegativeHashBelow256", { 0, 0, 0, 0, 0, 0, 0, 0, 0, -300 }, -44 },
        // 100 x 21474837 = 2147483700 wraps to -2147483596, whose remainder is -204.
        ChecksumCase { "WrappedProduct", { 21474837, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, -204 },
        ChecksumCase {
            "MostNegativeHash", { 0, 0, 0, 0, 0, 0, 0, 0, 0, std::numeric_limits<int32_t>::min() }, 0 },
        ChecksumCase {
            "EveryWeight", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, 100 + 81 + 64 + 49 + 36 + 25 + 16 + 9 + 4 + 1 }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// "x" and "" count 0, leaving 50×64 (128) and 583907 (227); the zeros add nothing.
TEST(SetupChecksum, TextsThatAreNotNumbersCountZero) {
    EXPECT_EQ(SetupChecksum(std::array<std::string, kSetupValueCount> {
                  "x", "", "50", "0", "0", "0", "0", "0", "0", "583907" }),
        128 + 227);
}

} // namespace
} // namespace bandex
