#pragma once

// Students given on the command line: a name or a four-digit number each, or
// "@FILE" for a file with one per line; decided as the opening window decides.

#include "core/identity/name_to_number.h"

#include <string>
#include <string_view>
#include <vector>

namespace bandex {

// The opening window's name field keeps this many characters of a name.
constexpr std::size_t kNameFieldMax = 40;

// A text that reads as a whole number is a typed number, anything else a name.
StudentEntry StudentFromText(std::string_view text);

// Every student of the operands, in order, with "@FILE" replaced by the
// non-empty lines of FILE; false with error set at the first bad entry or file.
bool CollectStudents(
    const std::vector<std::string>& operands, std::vector<StudentEntry>& students, std::string& error);

} // namespace bandex
