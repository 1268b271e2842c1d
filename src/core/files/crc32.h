#pragma once

// CRC-32 as zip, PNG and Ethernet compute it (reflected polynomial
// 0xEDB88320, starting from and finished with all ones bits): it catches
// every change of one bit, and every burst of changes within 32 bits.

#include <cstdint>
#include <span>

namespace bandex {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace bandex
