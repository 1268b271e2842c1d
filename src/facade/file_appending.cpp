#include "facade/file_appending.h"

#include "facade/file_error_reason.h"

#include <QFile>
#include <QFileInfo>

namespace bandex {
std::optional<std::string> AppendToFile(const std::string& path, std::string_view bytes) {
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    // Appending would otherwise start a new file with only the newest part.
    if (!info.exists()) return "the file is no longer there";
    if (info.isDir()) return "that is a folder";
    QFile file(name);
    // Unbuffered: nothing is held back to be written later, when the part
    // that did reach the file is being taken back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return FileErrorReason(file, "the file cannot be opened");
    const qint64 sizeBefore = file.size();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) == size) return std::nullopt;
    std::string reason = FileErrorReason(file, "the file cannot be written");
    // Whatever part of the bytes reached the file goes again.
    if (!file.resize(sizeBefore)) QFile::resize(name, sizeBefore);
    return reason;
}

} // namespace bandex
