// The CRC-32 behind the work file's check value, against the published
// check values of the algorithm.

#include "core/files/crc32.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace bandex {
namespace {

std::uint32_t CrcOf(std::string_view text) {
    return Crc32({ reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
}

TEST(Crc32, GivesTheKnownCheckValues) {
    const struct {
        std::string_view text;
        std::uint32_t crc;
    } cases[] = {
        { "", 0x00000000U },
        { "a", 0xE8B7BE43U },
        { "abc", 0x352441C2U },
        { "123456789", 0xCBF43926U },
        { "The quick brown fox jumps over the lazy dog", 0x414FA339U },
    };
    for (const auto& c : cases) EXPECT_EQ(CrcOf(c.text), c.crc) << c.text;

    const std::vector<std::uint8_t> zeros(32, 0x00);
    const std::vector<std::uint8_t> ones(32, 0xFF);
    EXPECT_EQ(Crc32(zeros), 0x190A55ADU);
    EXPECT_EQ(Crc32(ones), 0xFF6CAB0BU);
}

} // namespace
} // namespace bandex
