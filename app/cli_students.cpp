#include "cli_students.h"

#include "core/strings/number_text.h"

#include <fstream>

namespace bandex {

StudentEntry StudentFromText(std::string_view text) {
    if (ParseWholeNumber(text)) return NameToNumber("", text);
    return NameToNumber(text.substr(0, kNameFieldMax), "");
}

namespace {

bool AddStudent(std::string_view text, std::vector<StudentEntry>& students, std::string& error) {
    StudentEntry entry = StudentFromText(text);
    if (!entry.complete) {
        error = "student \"" + std::string(text) + "\": " + std::string(entry.warning);
        return false;
    }
    students.push_back(std::move(entry));
    return true;
}

bool AddStudentsOfFile(const std::string& path, std::vector<StudentEntry>& students, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the student list " + path;
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (!AddStudent(line, students, error)) return false;
    }
    if (file.bad()) {
        error = "cannot read the student list " + path;
        return false;
    }
    return true;
}

} // namespace

bool CollectStudents(
    const std::vector<std::string>& operands, std::vector<StudentEntry>& students, std::string& error) {
    for (const std::string& operand : operands) {
        const bool ok = operand.size() > 1 && operand.front() == '@'
            ? AddStudentsOfFile(operand.substr(1), students, error)
            : AddStudent(operand, students, error);
        if (!ok) return false;
    }
    return true;
}

} // namespace bandex
