#pragma once

// The messages of an answers file that cannot be written. They name the
// file by the whole path the instructor chose, as every message of a write
// does (write_failure_texts.h), and say what became of the maps.

#include <string>
#include <string_view>

namespace bandex {

// The file could not be made; `reason` says why, without a full stop.
std::string AnswersFileNotCreatedMessage(std::string_view path, std::string_view reason);

// A map could not be added to the file already in use.
std::string AnswersFileNotWrittenMessage(std::string_view path, std::string_view reason);

} // namespace bandex
