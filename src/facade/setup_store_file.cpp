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

// The set-up file in a configuration folder (the program's own folder in it).
QString InConfigFolder(const QString& folder) {
    return QDir(QDir(folder).filePath(kSetupStoreFolderName)).filePath(kSetupStoreFileName);
}

// The folder of the running program. Qt gives it once there is an
// application object; the command line has none, and asks the system as Qt
// does on Linux (elsewhere it has no such place to search).
QString ProgramFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QStringList SearchOrder() {
    QStringList candidates;
    // The user's folder first, then the system folders (GenericConfigLocation lists both, in that order).
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        candidates << InConfigFolder(folder);
    if (const QString folder = ProgramFolder(); !folder.isEmpty())
        candidates << QDir(folder).filePath(kSetupStoreFileName);
    return candidates;
}

std::optional<std::string> SearchSetupStoreFile() {
    for (const QString& candidate : SearchOrder()) {
        const QFileInfo info(candidate);
        if (info.exists() || info.isSymLink()) return candidate.toStdString();
    }
    return std::nullopt;
}

} // namespace

void SetSetupStoreOverride(std::optional<std::string> path) {
    Override() = std::move(path);
}

std::optional<std::string> FindSetupStoreFile() {
    if (Override()) return Override();
    return SearchSetupStoreFile();
}

std::string SetupStoreFileForWriting() {
    if (std::optional<std::string> inUse = FindSetupStoreFile()) return *inUse;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return {};
    return InConfigFolder(folder).toStdString();
}

SetupStoreRead ReadSetupStoreText(const std::string& path) {
    return SetupStoreFromFile(ReadRegularFile(path, kSetupStoreMaxBytes));
}

SetupStoreText ReadSetupStoreFile() {
    return ReadSetupStoreFile(Override());
}

SetupStoreText ReadSetupStoreFile(const std::optional<std::string>& named) {
    SetupStoreText result;
    const std::optional<std::string> path = named ? named : SearchSetupStoreFile();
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
