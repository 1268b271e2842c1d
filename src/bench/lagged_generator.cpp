#include "bench/lagged_generator.h"

namespace bandex {

namespace {

constexpr uint32_t kMultiplier = 1812433253u;

// One multiplicative step of the seeding; the multiply is done unsigned so
// that the wrap-around is defined behaviour.
int32_t MultiplicativeStep(LaggedGenerator& generator) {
    const uint32_t word = static_cast<uint32_t>(generator.seedWord) * kMultiplier;
    generator.seedWord = static_cast<int32_t>(word);
    // Absolute value; the most negative value keeps its bit pattern.
    const uint32_t a = generator.seedWord < 0 ? 0u - word : word;
    const uint32_t shift = 4u + (a & 7u);
    return static_cast<int32_t>((a >> shift) & 0x7FFFu);
}

} // namespace

void SeedGenerator(LaggedGenerator& generator, int32_t seed) {
    generator.seedWord = WrapAdd(WrapMultiply(2, seed), 1);
    generator.firstPosition = 1;
    generator.secondPosition = 1 + kGeneratorLag;
    generator.table[0] = 0;
    for (int32_t i = 1; i <= kGeneratorTableSize; ++i) generator.table[i] = MultiplicativeStep(generator);
}

int32_t NextRandom(LaggedGenerator& generator) {
    // Positions outside 1..607 (a damaged record) restart at 1 rather than index out of bounds.
    if (generator.firstPosition < 1 || generator.firstPosition > kGeneratorTableSize)
        generator.firstPosition = 1;
    if (generator.secondPosition < 1 || generator.secondPosition > kGeneratorTableSize)
        generator.secondPosition = 1;
    const int32_t sum
        = WrapAdd(generator.table[generator.firstPosition], generator.table[generator.secondPosition]);
    const int32_t value = sum & 0x7FFF;
    generator.table[generator.firstPosition] = value;
    generator.firstPosition
        = generator.firstPosition == kGeneratorTableSize ? 1 : generator.firstPosition + 1;
    generator.secondPosition
        = generator.secondPosition == kGeneratorTableSize ? 1 : generator.secondPosition + 1;
    return value;
}

} // namespace bandex
