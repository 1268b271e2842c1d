#pragma once

// The texts the Save As and Open commands show: the name a save starts
// from, and the messages when a file cannot be opened or written. A file
// refused when opening is named by its last part, within the 255 characters
// of a message; a save that failed names the whole path the student chose
// (write_failure_texts.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace bandex {

// "Ann's gels", or "1234's gels" for a student with no name.
std::string DefaultWorkFileName(std::string_view studentName, int32_t studentNumber);

// The file's name without its folder, cut to 60 characters with "..." when longer.
std::string FileNameForMessage(std::string_view path);

// A file refused when opening; `problem` is a whole sentence.
std::string OpenRefusedMessage(std::string_view path, std::string_view problem);

// A save that did not happen, naming the whole path; `reason` says why, without a full stop.
std::string SaveFailedMessage(std::string_view path, std::string_view reason);

} // namespace bandex
