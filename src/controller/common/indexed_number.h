#pragma once

#include <cstdint>

namespace bandex {

// Indexed string (group, index) read as a number of the given kind (2 short,
// 3 long) through the facade; text that is no number reads 0.
int32_t ReadIndexedNumber(int32_t group, int32_t index, int32_t kind);

} // namespace bandex
