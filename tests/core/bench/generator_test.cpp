/*
 * Pins LaggedGenerator: fixed seeds give bit-exact first draws and table contents, reseeding
 * restarts the sequence, and the two positions stay kGeneratorLag apart as they wrap. Draws and
 * table entries stay in 0..32767 for extreme seeds, and positions set outside the table are
 * restarted instead of being read. SeedGenerator is called before any NextRandom in every test.
 */
#include "core/bench/lagged_generator.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace bandex {
namespace {

// One seed and the six draws it must give, in order.
struct GeneratorVector {
    int32_t seed;
    std::array<int32_t, 6> firstDraws;
};

class GeneratorVectors : public ::testing::TestWithParam<GeneratorVector> { };

TEST_P(GeneratorVectors, FirstDrawsAreBitExact) {
    LaggedGenerator generator;
    SeedGenerator(generator, GetParam().seed);
    for (const int32_t expected : GetParam().firstDraws) EXPECT_EQ(NextRandom(generator), expected);
}

INSTANTIATE_TEST_SUITE_P(KnownSeeds, GeneratorVectors,
    ::testing::Values(GeneratorVector { 0, { 1553, 21110, 16799, 31549, 2533, 13394 } },
        GeneratorVector { 1, { 16996, 14447, 22733, 26317, 18596, 22760 } },
        GeneratorVector { 1234, { 3416, 4806, 12728, 4188, 30123, 7440 } }));

// The table is read from index 1, the first place the seeding fills.
TEST(Generator, SeedingFillsTheTableWithTheMultiplicativeStep) {
    LaggedGenerator generator;
    SeedGenerator(generator, 0);
    EXPECT_EQ((std::array<int32_t, 5> { generator.table[1], generator.table[2], generator.table[3],
                  generator.table[4], generator.table[5] }),
        (std::array<int32_t, 5> { 964, 6670, 23181, 12111, 17269 }));
    SeedGenerator(generator, 1);
    EXPECT_EQ((std::array<int32_t, 5> { generator.table[1], generator.table[2], generator.table[3],
                  generator.table[4], generator.table[5] }),
        (std::array<int32_t, 5> { 723, 5003, 1002, 9083, 31577 }));
}

TEST(Generator, ReseedingRepeatsTheSequenceAndPositionsStayApartForEver) {
    LaggedGenerator a;
    LaggedGenerator b;
    SeedGenerator(a, -98765);
    // Five thousand draws from another seed move the positions far from any seeded state, so the
    // reseed below must forget them.
    for (int i = 0; i < 5000; ++i) NextRandom(a);
    SeedGenerator(a, 42);
    SeedGenerator(b, 42);
    // Three rounds of the table size make both positions wrap several times.
    for (int i = 0; i < 3 * kGeneratorTableSize; ++i) {
        const int32_t draw = NextRandom(a);
        ASSERT_EQ(draw, NextRandom(b));
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 32767);
        // Adding the table size before the modulo keeps the gap non-negative once the second
        // position has wrapped below the first.
        ASSERT_EQ(
            (a.secondPosition - a.firstPosition + kGeneratorTableSize) % kGeneratorTableSize, kGeneratorLag);
    }
}

TEST(Generator, ExtremeSeedsWrapInsteadOfOverflowing) {
    // 2 * s + 1 and the multiplicative step wrap in 32 bits; the sanitizer build checks there is no UB.
    for (const int32_t seed :
        { std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), -1 }) {
        LaggedGenerator generator;
        SeedGenerator(generator, seed);
        for (int i = 1; i <= kGeneratorTableSize; ++i) {
            ASSERT_GE(generator.table[i], 0);
            ASSERT_LE(generator.table[i], 32767);
        }
    }
    // Seeds s and s + 2^31 give the same seed word, hence the same draws.
    LaggedGenerator a;
    LaggedGenerator b;
    // INT_MAX and -1 lie 2^31 apart: 2 * INT_MAX + 1 wraps to 0xFFFFFFFF, as does 2 * (-1) + 1, so
    // both tables match.
    SeedGenerator(a, std::numeric_limits<int32_t>::max());
    SeedGenerator(b, -1);
    EXPECT_EQ(a.table, b.table);
}

TEST(Generator, DamagedPositionsRestartInsteadOfReadingOutsideTheTable) {
    LaggedGenerator generator;
    SeedGenerator(generator, 5);
    // Both positions lie outside the table, one far above it and one below zero.
    generator.firstPosition = 9999;
    generator.secondPosition = -3;
    const int32_t draw = NextRandom(generator);
    EXPECT_GE(draw, 0);
    EXPECT_LE(draw, 32767);
    // After the restart and one draw, firstPosition is 2.
    EXPECT_EQ(generator.firstPosition, 2);
}

} // namespace
} // namespace bandex
