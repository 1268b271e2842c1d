#include "facade/setup_store_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace bandex {

SetupStoreWrite WriteSetupStoreFile(const std::string& path, const std::vector<std::string>& lines) {
    if (path.empty()) return { false, "there is no configuration folder to keep it in" };
    const QString name = QString::fromStdString(path);
    const QString folder = QFileInfo(name).absolutePath();
    if (!QDir().mkpath(folder)) return { false, "its folder cannot be made" };

    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return { false, file.errorString().toStdString() };
    for (const std::string& line : lines) {
        const std::string text = line + "\n";
        if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
            const std::string problem = file.errorString().toStdString();
            file.cancelWriting();
            return { false, problem };
        }
    }
    if (!file.commit()) return { false, file.errorString().toStdString() };
    return { true, {} };
}

} // namespace bandex
