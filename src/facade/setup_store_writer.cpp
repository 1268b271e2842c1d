#include "facade/setup_store_writer.h"

#include "core/files/file_error_text.h"
#include "facade/file_writing.h"

#include <filesystem>
#include <system_error>

namespace bandex {

SetupStoreWrite WriteSetupStoreFile(const std::string& path, const std::vector<std::string>& lines) {
    if (path.empty()) return { false, "there is no configuration folder to keep it in" };
    // An empty store would read as no set-up at all: the class would run on the defaults' molecules.
    if (lines.empty()) return { false, "there is no set-up to write" };
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code made;
    if (!folder.empty()) std::filesystem::create_directories(folder, made);
    if (made) return { false, "its folder cannot be made (" + FileErrorText(made.value()) + ")" };

    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (std::optional<std::string> failure = WriteWholeFile(path, text)) return { false, *failure };
    return { true, {} };
}

} // namespace bandex
