#include "core/files/write_failure_texts.h"

#include "core/files/work_file_texts.h"
#include "core/strings/short_text.h"

namespace bandex {
namespace {

constexpr std::string_view kElision = "...";
// The least of a path's start kept before its file name.
constexpr std::size_t kLeastStart = 8;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The first bytes of text, at most count, never half a character.
std::string_view StartOf(std::string_view text, std::size_t count) {
    if (count >= text.size()) return text;
    while (count > 0 && IsUtf8Continuation(text[count])) --count;
    return text.substr(0, count);
}

} // namespace

std::string PathForMessage(std::string_view path, std::size_t maxBytes) {
    if (path.size() <= maxBytes) return std::string(path);
    const std::string name = FileNameForMessage(path);
    const std::size_t ending = kElision.size() + 1 + name.size();
    if (ending + kLeastStart > maxBytes) return std::string(StartOf(name, maxBytes));
    return std::string(StartOf(path, maxBytes - ending)) + std::string(kElision) + "/" + name;
}

std::string PictureNotSavedMessage(std::string_view path, std::string_view reason) {
    return CutToShortString("The picture could not be saved to " + Quoted(FileNameForMessage(path)) + ": "
        + std::string(reason) + ".  A file already there is unchanged.");
}

std::string PictureNotPrintedMessage(std::string_view path, std::string_view reason) {
    if (path.empty())
        return CutToShortString("The picture could not be printed: " + std::string(reason) + ".");
    return CutToShortString("The picture could not be printed to " + Quoted(FileNameForMessage(path)) + ": "
        + std::string(reason) + ".  A file already there is unchanged.");
}

std::string SetupNotSavedMessage(std::string_view path, std::string_view reason) {
    const std::string before = "The set-up was not saved to ";
    const std::string after = ": " + std::string(reason)
        + ".  The set-up in use has not been changed, and Bandex will close now.";
    if (path.empty())
        return CutToShortString("The set-up was not saved: " + std::string(reason)
            + ".  The set-up in use has not been changed, and Bandex will close now.");
    const std::size_t fixed = before.size() + after.size() + 2; // and the quotes
    const std::size_t room = fixed < kShortStringMax ? kShortStringMax - fixed : 0;
    return CutToShortString(before + Quoted(PathForMessage(path, room)) + after);
}

} // namespace bandex
