#pragma once

// The checksum that protects the exercise parameters and the password hash,
// (1041, 1..10), against editing the set-up store by hand.

#include <array>
#include <cstdint>
#include <string>

namespace bandex {

constexpr int32_t kSetupValueCount = 10;
constexpr int32_t kNotSetUpSeedOffset = 583907;

// Sum over i = 1..10 of ((11 - i)^2 x value i) rem 256, the product taken in
// 32 bits with wrap-around and the remainder keeping its sign.
int32_t SetupChecksum(const std::array<int32_t, kSetupValueCount>& values);

// The same over the stored texts, each read as a number (not a number gives 0).
int32_t SetupChecksum(const std::array<std::string, kSetupValueCount>& texts);

} // namespace bandex
