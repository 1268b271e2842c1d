#pragma once

// Adding bytes to the end of a file without ever losing what it held: a
// write that fails part way is taken back, so the file keeps exactly its
// earlier contents. Qt-free: the logic includes it.

#include <optional>
#include <string>
#include <string_view>

namespace bandex {

// Nothing when the bytes were added to the end of the file at path (which
// must exist already); otherwise why not, as a phrase for a message ("the
// file has gone", "permission denied", "the disk is full", ...).
std::optional<std::string> AppendToFile(const std::string& path, std::string_view bytes);

} // namespace bandex
