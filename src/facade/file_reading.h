#pragma once

// Reading a file that the program only reads, whatever stands at its path: a
// pipe is never waited on, folders and devices are told apart from regular
// files before anything is read, and no more is read than the caller allows.
// The one place where the program and its command line read files (writing
// is file_writing.h). Qt-free: the logic and the command line include it.

#include "core/files/file_read.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace bandex {

// The whole regular file at path when it holds at most maxBytes bytes;
// TooLarge when it is larger, whether measured so before reading or grown
// while it was read.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Hands the regular file at path to take a buffer at a time, in order, so
// that memory does not grow with the file's length; take returns false to
// stop. Read when the file was read to its end or take stopped it, otherwise
// why it could not be read (take may have seen part of it when ReadFailed).
FileRead::Status ReadRegularFileInPieces(
    const std::string& path, const std::function<bool(std::string_view)>& take);

} // namespace bandex
