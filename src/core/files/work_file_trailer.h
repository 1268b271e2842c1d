#pragma once

// The check Bandex adds after the work file's integers (which carry no check
// of their own): a magic word, the seed offset of the set-up the work was
// done under, and a CRC-32 of every byte before the CRC, each as a
// little-endian 32-bit integer. A damaged file (any single bit changed) and
// a file saved under another set-up (whose molecules differ) are told apart
// from a good one; a file saved before the trailer existed is read as the
// integers alone.

#include "core/files/work_file_codec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bandex {

inline constexpr std::size_t kWorkFileTrailerBytes = 12;
// "BDXW" as the file holds it: no integer of the layout near its end takes
// this value (character codes stop at 0x10FFFF, counts and flags are small).
inline constexpr std::uint32_t kWorkFileMagic = 0x57584442U;

// The layout followed by its trailer.
std::vector<std::uint8_t> WithWorkFileTrailer(std::vector<std::uint8_t> layout, int32_t seedOffset);

struct WorkFileParts {
    std::span<const std::uint8_t> layout; // the work file's integers (the whole file when it has no trailer)
    std::optional<int32_t> seedOffset; // the trailer's; nothing for a file without one
    std::optional<WorkFileProblem> damage; // a trailer whose CRC does not match the bytes before it
};

// Splits a file into its layout and trailer. A file whose last 12 bytes
// start with the magic word has a trailer; any other file is all layout.
WorkFileParts SplitWorkFileTrailer(std::span<const std::uint8_t> bytes);

} // namespace bandex
