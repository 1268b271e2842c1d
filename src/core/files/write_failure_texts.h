#pragma once

// The messages when a file could not be written: a picture, a print, the
// class's set-up, the work file or the answers file. Each names the file by
// its whole path, where the student or instructor chose it (a folder deep
// in others included: the message box wraps a long path, it is never cut),
// says why, and what became of a file already there.

#include <string>
#include <string_view>

namespace bandex {

// The path whole, in double quotes, as every message of a write names its file.
std::string QuotedPath(std::string_view path);

// `reason` says why, without a full stop.
std::string PictureNotSavedMessage(std::string_view path, std::string_view reason);
// An empty path: the picture went to a printer, not into a file.
std::string PictureNotPrintedMessage(std::string_view path, std::string_view reason);
// The set-up store could not be written (an empty path: there was nowhere to write it).
std::string SetupNotSavedMessage(std::string_view path, std::string_view reason);

} // namespace bandex
