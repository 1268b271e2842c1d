#include "facade/setup_store_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace bandex {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> path;
    return path;
}

QStringList SearchOrder() {
    QStringList candidates;
    // The user's folder first, then the system folders (AppConfigLocation lists both, in that order).
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation))
        candidates << QDir(folder).filePath(kSetupStoreFileName);
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(kSetupStoreFileName);
    return candidates;
}

} // namespace

void SetSetupStoreOverride(std::optional<std::string> path) {
    Override() = std::move(path);
}

std::optional<std::string> FindSetupStoreFile() {
    if (Override()) return Override();
    for (const QString& candidate : SearchOrder())
        if (QFileInfo(candidate).isFile()) return candidate.toStdString();
    return std::nullopt;
}

std::string SetupStoreFileForWriting() {
    if (std::optional<std::string> inUse = FindSetupStoreFile()) return *inUse;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return QDir(folder).filePath(kSetupStoreFileName).toStdString();
}

SetupStoreText ReadSetupStoreFile() {
    SetupStoreText result;
    std::optional<std::string> path = FindSetupStoreFile();
    if (!path) return result;
    result.path = *path;
    result.status = SetupStoreText::Status::Unreadable;

    QFile file(QString::fromStdString(*path));
    if (!QFileInfo(file).isFile() || file.size() > static_cast<qint64>(kSetupStoreMaxBytes)) return result;
    if (!file.open(QIODevice::ReadOnly)) return result;
    const QByteArray content = file.readAll();
    // A read cut short leaves the store as it was rather than half loaded.
    if (file.error() != QFileDevice::NoError || content.size() != file.size()) return result;
    result.text.assign(content.constData(), static_cast<std::size_t>(content.size()));
    result.status = SetupStoreText::Status::Read;
    return result;
}

} // namespace bandex
