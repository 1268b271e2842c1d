/*
 * Computes the set-up checksum, either from ten values or from their texts read as numbers. The
 * weights run from 100 for value 1 down to 1 for value 10.
 */
#include "core/identity/setup_checksum.h"

#include "core/bench/lagged_generator.h"
#include "core/strings/number_text.h"

namespace bandex {

int32_t SetupChecksum(const std::array<int32_t, kSetupValueCount>& values) {
    int32_t sum = 0;
    for (int32_t i = 1; i <= kSetupValueCount; ++i) {
        const int32_t weight = (11 - i) * (11 - i);
        // A negative product gives a remainder in -255..0. For example, -300 % 256 is -44.
        sum += WrapMultiply(weight, values[i - 1]) % 256; // C++ % keeps the dividend's sign
    }
    return sum;
}

int32_t SetupChecksum(const std::array<std::string, kSetupValueCount>& texts) {
    std::array<int32_t, kSetupValueCount> values {};
    for (int32_t i = 0; i < kSetupValueCount; ++i) values[i] = NumberFromText(texts[i]);
    return SetupChecksum(values);
}

} // namespace bandex
