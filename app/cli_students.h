#pragma once

// Students given on the command line: a name or a four-digit number each, or
// "@FILE" for a file with one per line; decided as the opening window decides.

#include "core/identity/name_to_number.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

// A line of a student list longer than this is no name (the field keeps 40
// characters); it ends the reading of a file that has no line ends at all.
constexpr std::size_t kStudentLineMax = 1000;

// A text made only of digits, or that reads as a whole number, is a typed
// number (valid only in 1000..9999); anything else is a name, its line
// breaks turned into blanks (they count 0, as a blank does) so that a name
// stays on its own line wherever it is printed.
StudentEntry StudentFromText(std::string_view text);

// Calls take with every student of the operands, in order, with "@FILE"
// replaced by the non-blank lines of FILE (a UTF-8 byte-order mark at its
// start ignored). A list is read as a stream, a buffer at a time, so memory
// does not grow with its length; it must be a regular file holding at least
// one student. False with error set at the first bad entry or file, or when
// take returns false (error then left as take set it).
bool ForEachStudent(const std::vector<std::string>& operands,
    const std::function<bool(const StudentEntry&)>& take, std::string& error);

// Whether an operand names a student list ("@FILE").
bool IsStudentList(std::string_view operand);

} // namespace bandex
