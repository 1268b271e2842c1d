#include "facade/setup_store_file.h"

#include "facade/file_reading.h"

#include <QCoreApplication>
#include <QDir>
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
    for (const QString& candidate : SearchOrder()) {
        const QFileInfo info(candidate);
        if (info.exists() || info.isSymLink()) return candidate.toStdString();
    }
    return std::nullopt;
}

std::string SetupStoreFileForWriting() {
    if (std::optional<std::string> inUse = FindSetupStoreFile()) return *inUse;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(kSetupStoreFileName).toStdString();
}

SetupStoreRead ReadSetupStoreText(const std::string& path) {
    return SetupStoreFromFile(ReadRegularFile(path, kSetupStoreMaxBytes));
}

SetupStoreText ReadSetupStoreFile() {
    SetupStoreText result;
    std::optional<std::string> path = FindSetupStoreFile();
    if (!path) return result;
    result.path = *path;
    SetupStoreRead read = ReadSetupStoreText(*path);
    if (read.status != SetupStoreRead::Status::Read) {
        result.status = SetupStoreText::Status::Refused;
        result.problem = std::move(read.problem);
        return result;
    }
    result.text = std::move(read.text);
    result.status = SetupStoreText::Status::Read;
    return result;
}

} // namespace bandex
