#pragma once

// Writing a whole file so that it is either written completely or not at
// all: the bytes go to a temporary file beside it, which replaces the old
// file only once every byte is on the disk. A failed write leaves any file
// of that name as it was. Qt-free: the logic includes it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace bandex {

// Nothing when the file now holds exactly these bytes; otherwise why not,
// as a phrase for a message ("permission denied", "the disk is full", ...).
std::optional<std::string> WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace bandex
