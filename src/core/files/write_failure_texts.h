#pragma once

// The messages when a picture, a print or the class's set-up could not be
// written. Each names the file and says why and what became of a file
// already there, within the 255 bytes of a message: a path too long for the
// room left loses its middle, never the reason at the end.

#include <cstddef>
#include <string>
#include <string_view>

namespace bandex {

// The path whole when it has at most maxBytes; otherwise its start and its
// file name (itself cut to 60 characters) joined by "...", in maxBytes.
std::string PathForMessage(std::string_view path, std::size_t maxBytes);

// `reason` says why, without a full stop.
std::string PictureNotSavedMessage(std::string_view path, std::string_view reason);
// An empty path: the picture went to a printer, not into a file.
std::string PictureNotPrintedMessage(std::string_view path, std::string_view reason);
// The set-up store could not be written (an empty path: there was nowhere to write it).
std::string SetupNotSavedMessage(std::string_view path, std::string_view reason);

} // namespace bandex
