#pragma once

// Lists named on the command line as "@FILE": one entry a line, read as a
// stream so that memory does not grow with the list's length.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace bandex {

// Calls take with each non-blank line of the regular file at path, in order,
// its line end and (at the start of the file) a UTF-8 byte-order mark left
// out. list names the file in messages ("the student list FILE"); a line
// longer than lineMax ends the reading (a file without line ends is no
// list); noEntry is the message for a file without a non-blank line. False
// with error set at the first problem, or when take returns false (error
// then left as take set it). A list must be a regular file: it may be read
// twice, and devices such as /dev/zero never end.
bool ForEachListLine(const std::string& path, const std::string& list, std::size_t lineMax,
    const std::string& noEntry, const std::function<bool(std::string_view)>& take, std::string& error);

} // namespace bandex
