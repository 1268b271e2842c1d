#pragma once

// The instructor password's hash, which is also the class's seed offset. Mode
// 1 builds a permutation table from the password and hashes with it; mode 2
// hashes with the table of the last mode-1 call (the second, checking entry).

#include "core/bench/lagged_generator.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace bandex {

constexpr std::size_t kPasswordMax = 16;

// Entries 1..256 hold a permutation of 1..256 after a mode-1 hash; entry 0 is
// always 0 (a character code 0 maps there).
using PasswordTable = std::array<int32_t, 257>;

// A mode-1 table search that does not find a free slot within this many draws
// takes the lowest free slot instead, so the table is always completed.
constexpr int32_t kMaxTableDraws = 1 << 20;

// The character codes of a password, at most kPasswordMax of them.
std::vector<uint8_t> PasswordCodes(std::string_view password);

// The hash of the codes; reseeds generator (the program's one generator).
int32_t HashPassword(
    int32_t mode, std::span<const uint8_t> codes, PasswordTable& table, LaggedGenerator& generator);

} // namespace bandex
