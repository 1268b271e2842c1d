#include "core/bench/lagged_generator.h"

namespace bandex {

namespace {

constexpr uint32_t kMultiplier = 1812433253u;

// The seed word before table entry i is (2s + 1) x M^(i-1) modulo 2^32, so
// entry i uses (2s + 1) x M^i: with the powers of M at hand, every entry is
// computed on its own instead of waiting for the previous multiply.
constexpr std::array<uint32_t, kGeneratorTableSize + 1> MultiplierPowers() {
    std::array<uint32_t, kGeneratorTableSize + 1> powers {};
    powers[0] = 1u;
    for (int32_t i = 1; i <= kGeneratorTableSize; ++i) powers[i] = powers[i - 1] * kMultiplier;
    return powers;
}
constexpr std::array<uint32_t, kGeneratorTableSize + 1> kPowers = MultiplierPowers();

// One multiplicative step's result for a seed word: the absolute value
// (the most negative value keeps its bit pattern) shifted right as an
// unsigned value by 4 + its low three bits, then its low 15 bits.
int32_t StepResult(uint32_t word) {
    const uint32_t a = static_cast<int32_t>(word) < 0 ? 0u - word : word;
    const uint32_t shift = 4u + (a & 7u);
    return static_cast<int32_t>((a >> shift) & 0x7FFFu);
}

} // namespace

void SeedGenerator(LaggedGenerator& generator, int32_t seed) {
    const uint32_t start = static_cast<uint32_t>(WrapAdd(WrapMultiply(2, seed), 1));
    generator.firstPosition = 1;
    generator.secondPosition = 1 + kGeneratorLag;
    generator.table[0] = 0;
    for (int32_t i = 1; i <= kGeneratorTableSize; ++i) generator.table[i] = StepResult(start * kPowers[i]);
    generator.seedWord = static_cast<int32_t>(start * kPowers[kGeneratorTableSize]);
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
