#include "facade/setup_store_writer.h"

#include "facade/file_writing.h"

#include <QDir>
#include <QFileInfo>

namespace bandex {

SetupStoreWrite WriteSetupStoreFile(const std::string& path, const std::vector<std::string>& lines) {
    if (path.empty()) return { false, "there is no configuration folder to keep it in" };
    // An empty store would read as no set-up at all: the class would run on the defaults' molecules.
    if (lines.empty()) return { false, "there is no set-up to write" };
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QDir().mkpath(folder)) return { false, "its folder cannot be made" };

    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (std::optional<std::string> failure = WriteWholeFile(path, text)) return { false, *failure };
    return { true, {} };
}

} // namespace bandex
