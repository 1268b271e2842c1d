#include "cli_students.h"

#include "core/strings/number_text.h"
#include "core/strings/short_text.h"
#include "facade/file_reading.h"

#include <algorithm>

namespace bandex {

bool IsStudentList(std::string_view operand) {
    return operand.size() > 1 && operand.front() == '@';
}

StudentEntry StudentFromText(std::string_view text) {
    const bool allDigits
        = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (allDigits || ParseWholeNumber(text)) return NameToNumber("", text);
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

// One line of a list: the trailing carriage returns dropped.
std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool TakeStudentsOfFile(const std::string& path, const Take& take, std::string& error) {
    const std::string list = "the student list " + path;
    std::string line; // the line being read: at most kStudentLineMax characters
    long lineNumber = 0;
    long students = 0;
    bool first = true;
    bool stopped = false; // error is set
    const auto endLine = [&]() {
        ++lineNumber;
        std::string_view text = WithoutLineEnd(line);
        if (first && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        first = false;
        if (IsBlank(text)) return true;
        ++students;
        return TakeStudent(text, take, error);
    };
    const auto takePiece = [&](std::string_view piece) {
        for (std::string_view rest = piece; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            line.append(rest.substr(0, end));
            if (line.size() > kStudentLineMax) {
                error = "line " + std::to_string(lineNumber + 1) + " of " + list + " is longer than "
                    + std::to_string(kStudentLineMax) + " characters";
                stopped = true;
                return false;
            }
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
            if (!endLine()) {
                stopped = true;
                return false;
            }
            line.clear();
        }
        return true;
    };
    // A list is read twice (checked whole before the first block is written),
    // which only a regular file allows; devices such as /dev/zero never end.
    using Found = FileRead::Status;
    switch (ReadRegularFileInPieces(path, takePiece)) {
    case Found::Read:
        break;
    case Found::Missing:
    case Found::Unreadable:
    case Found::ReadFailed:
    case Found::TooLarge:
        error = "cannot read " + list;
        return false;
    case Found::Folder:
    case Found::NotRegular:
        error = list + " is not a regular file";
        return false;
    }
    if (stopped) return false;
    if (!line.empty() && !endLine()) return false;
    if (students == 0) {
        error = list + " holds no student";
        return false;
    }
    return true;
}

} // namespace

bool ForEachStudent(const std::vector<std::string>& operands, const Take& take, std::string& error) {
    for (const std::string& operand : operands) {
        const bool ok = IsStudentList(operand) ? TakeStudentsOfFile(operand.substr(1), take, error)
                                               : TakeStudent(operand, take, error);
        if (!ok) return false;
    }
    return true;
}

} // namespace bandex
