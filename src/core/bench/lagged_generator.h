#pragma once

// The program's one pseudo-random generator: a lagged additive generator
// (lags 607 and 147, modulo 2^15) filled by a multiplicative step. All
// arithmetic is signed 32-bit with wrap-around; every draw is 0..32767.

#include <array>
#include <cstdint>

namespace bandex {

constexpr int32_t kGeneratorTableSize = 607;
constexpr int32_t kGeneratorLag = 147;

struct LaggedGenerator {
    int32_t seedWord = 0;
    std::array<int32_t, kGeneratorTableSize + 1> table {}; // entries 1..607 used
    int32_t firstPosition = 1;
    int32_t secondPosition = 1 + kGeneratorLag;
};

// Resets the generator so that the same seed always gives the same draws.
void SeedGenerator(LaggedGenerator& generator, int32_t seed);

// One draw, 0..32767.
int32_t NextRandom(LaggedGenerator& generator);

// a + b and a * b with two's-complement wrap-around, without signed overflow.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

} // namespace bandex
