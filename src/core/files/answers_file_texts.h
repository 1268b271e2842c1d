#pragma once

// The messages of an answers file that cannot be written. They name the
// file by its last part, as the work file's messages do, and say what became
// of the maps, within the 255 characters of a message.

#include <string>
#include <string_view>

namespace bandex {

// The file could not be made; `reason` says why, without a full stop.
std::string AnswersFileNotCreatedMessage(std::string_view path, std::string_view reason);

// A map could not be added to the file already in use.
std::string AnswersFileNotWrittenMessage(std::string_view path, std::string_view reason);

} // namespace bandex
