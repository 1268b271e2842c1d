/*
 * Turns command-line operands into student entries and hands them to a callback in order. An
 * operand "@FILE" is read through ForEachListLine, one student for each non-blank line, and any
 * other operand is one student. Each text goes through StudentFromText, and the first entry that
 * is not complete stops everything, with its warning as the error.
 */
#include "cli_students.h"

#include "cli_lists.h"
#include "core/strings/number_text.h"
#include "core/strings/short_text.h"

#include <algorithm>

namespace bandex {

bool IsStudentList(std::string_view operand) {
    // A lone "@" is no list but a student text.
    return operand.size() > 1 && operand.front() == '@';
}

StudentEntry StudentFromText(std::string_view text) {
    const bool allDigits
        = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (allDigits || ParseWholeNumber(text)) return NameToNumber("", text);
    // A name is cut to kNameFieldMax characters first, and then its line breaks become blanks.
    std::string name = FirstCharacters(text, kNameFieldMax);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return NameToNumber(name, "");
}

namespace {

using Take = std::function<bool(const StudentEntry&)>;

bool TakeStudent(std::string_view text, const Take& take, std::string& error) {
    const StudentEntry entry = StudentFromText(text);
    if (!entry.complete) {
        error = "student \"" + std::string(text) + "\": " + std::string(entry.warning);
        return false;
    }
    return take(entry);
}

bool TakeStudentsOfFile(const std::string& path, const Take& take, std::string& error) {
    const std::string list = "the student list " + path;
    return ForEachListLine(
        path, list, kStudentLineMax, list + " holds no student",
        [&](std::string_view text) { return TakeStudent(text, take, error); }, error);
}

} // namespace

bool ForEachStudent(const std::vector<std::string>& operands, const Take& take, std::string& error) {
    for (const std::string& operand : operands) {
        // substr(1) drops the "@", so "@class.txt" reads class.txt.
        const bool ok = IsStudentList(operand) ? TakeStudentsOfFile(operand.substr(1), take, error)
                                               : TakeStudent(operand, take, error);
        if (!ok) return false;
    }
    return true;
}

} // namespace bandex
