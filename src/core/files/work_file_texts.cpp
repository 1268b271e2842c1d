/*
 * Builds the Save As starting name and the texts shown when a work file cannot be opened or saved;
 * a refused file is named by its last path part, measured in characters rather than bytes.
 */
#include "core/files/work_file_texts.h"

#include "core/files/write_failure_texts.h"
#include "core/strings/short_text.h"

namespace bandex {
namespace {

constexpr std::size_t kFileNameCharacters = 60;

// Counts UTF-8 characters by counting each byte that is not a continuation byte.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if (!IsUtf8Continuation(c)) ++count;
    return count;
}

} // namespace

std::string DefaultWorkFileName(std::string_view studentName, int32_t studentNumber) {
    const std::string owner = studentName.empty() ? std::to_string(studentNumber) : std::string(studentName);
    return CutToShortString(owner + "'s gels");
}

std::string FileNameForMessage(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A path ending in '/' has an empty last part, so the whole path is shown instead.
    if (name.empty()) name = path;
    if (CharacterCount(name) <= kFileNameCharacters) return std::string(name);
    // 57 characters and the dots make 60: a 75-character name keeps its first 57.
    return FirstCharacters(name, kFileNameCharacters - 3) + "...";
}

std::string OpenRefusedMessage(std::string_view path, std::string_view problem) {
    return CutToShortString("\"" + FileNameForMessage(path) + "\" cannot be opened as saved work.  "
        + std::string(problem) + "  Your work is as it was.");
}

std::string SaveFailedMessage(std::string_view path, std::string_view reason) {
    return "Your work could not be saved to " + QuotedPath(path) + ": " + std::string(reason)
        + ".  A file already there is unchanged.";
}

} // namespace bandex
