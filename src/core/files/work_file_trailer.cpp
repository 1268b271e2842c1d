/*
 * Appends and strips a work file's 12-byte trailer: three little-endian 32-bit integers holding
 * the magic word, the seed offset and a CRC-32 over every byte before the CRC.
 */
#include "core/files/work_file_trailer.h"

#include "core/files/crc32.h"

namespace bandex {
namespace {

constexpr std::size_t kIntBytes = 4;

void AppendInt(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    // Low byte first: 0x11223344 is appended as 44 33 22 11.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t IntAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8
        | static_cast<std::uint32_t>(bytes[offset + 2]) << 16
        | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

} // namespace

std::vector<std::uint8_t> WithWorkFileTrailer(std::vector<std::uint8_t> layout, int32_t seedOffset) {
    AppendInt(layout, kWorkFileMagic);
    AppendInt(layout, static_cast<std::uint32_t>(seedOffset));
    // The CRC covers the layout, the magic word and the seed offset, all appended just above.
    AppendInt(layout, Crc32(layout));
    return layout;
}

WorkFileParts SplitWorkFileTrailer(std::span<const std::uint8_t> bytes) {
    WorkFileParts parts { bytes, std::nullopt, std::nullopt };
    if (bytes.size() < kWorkFileTrailerBytes) return parts;
    // For a 100-byte file the trailer starts at byte 88, the seed offset is bytes 92..95, and the
    // CRC at 96 checks bytes 0..95.
    const std::size_t trailer = bytes.size() - kWorkFileTrailerBytes;
    if (IntAt(bytes, trailer) != kWorkFileMagic) return parts;
    const std::size_t crcAt = trailer + 2 * kIntBytes;
    if (Crc32(bytes.first(crcAt)) != IntAt(bytes, crcAt)) {
        // On damage the layout stays the whole file and no seed offset is given.
        parts.damage = WorkFileProblem { "the file is damaged: its check value does not match its contents",
            std::nullopt };
        return parts;
    }
    parts.layout = bytes.first(trailer);
    parts.seedOffset = static_cast<int32_t>(IntAt(bytes, trailer + kIntBytes));
    return parts;
}

} // namespace bandex
