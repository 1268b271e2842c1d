#include "facade/file_writing.h"

#include <QFileInfo>
#include <QSaveFile>

namespace bandex {
namespace {

// Qt's own description of the failure, in the message's lower case, or a
// plain one when Qt gives none.
std::string Reason(const QSaveFile& file, const char* fallback) {
    QString text = file.errorString().trimmed();
    if (text.isEmpty() || text == QLatin1String("Unknown error")) return fallback;
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    text[0] = text[0].toLower();
    return text.toStdString();
}

} // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const QString name = QString::fromStdString(path);
    if (QFileInfo(name).isDir()) return "that is a folder";
    QSaveFile file(name);
    // Writing into a folder one may not change is refused rather than worked around.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return Reason(file, "the file cannot be created");
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        std::string reason = Reason(file, "the file cannot be written");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return Reason(file, "the file cannot be written");
    return std::nullopt;
}

} // namespace bandex
