#include "facade/file_writing.h"

#include "facade/file_error_reason.h"

#include <QFileInfo>
#include <QSaveFile>

namespace bandex {
std::optional<std::string> WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const QString name = QString::fromStdString(path);
    if (QFileInfo(name).isDir()) return "that is a folder";
    QSaveFile file(name);
    // Writing into a folder one may not change is refused rather than worked around.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return FileErrorReason(file, "the file cannot be created");
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        std::string reason = FileErrorReason(file, "the file cannot be written");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return FileErrorReason(file, "the file cannot be written");
    return std::nullopt;
}

} // namespace bandex
