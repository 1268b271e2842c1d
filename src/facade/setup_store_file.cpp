#include "facade/setup_store_file.h"

#include "facade/file_reading.h"
#include "facade/lab_setup_place.h"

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

std::optional<std::string>& LabOverride() {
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
    QStringList cleaned;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        candidates << InConfigFolder(folder);
        cleaned << QDir::cleanPath(candidates.back());
    }
    // The lab's file counts as a system folder's even where those are elsewhere.
    if (const QString lab = QString::fromStdString(LabSetupFile()); !cleaned.contains(QDir::cleanPath(lab)))
        candidates << lab;
    if (const QString folder = ProgramFolder(); !folder.isEmpty())
        candidates << QDir(folder).filePath(kSetupStoreFileName);
    return candidates;
}

bool SomethingStandsAt(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::optional<std::string> SearchSetupStoreFile() {
    for (const QString& candidate : SearchOrder())
        if (SomethingStandsAt(candidate)) return candidate.toStdString();
    return std::nullopt;
}

SetupStoreText TextOf(const std::string& path, SetupStoreRead read) {
    SetupStoreText result;
    result.path = path;
    if (read.status != SetupStoreRead::Status::Read) {
        result.status = SetupStoreText::Status::Refused;
        result.problem = std::move(read.problem);
        result.refusedAs = read.status;
        return result;
    }
    result.text = std::move(read.text);
    result.status = SetupStoreText::Status::Read;
    return result;
}

// The lab's set-up file when it decides the computer's set-up: when it holds
// the lab's lock, or when it is refused (a damaged lock is still a lock).
// Nothing when nothing stands there or it leaves the search as it is.
std::optional<SetupStoreText> LabSetupInForce() {
    const std::string lab = LabSetupFile();
    if (!SomethingStandsAt(QString::fromStdString(lab))) return std::nullopt;
    SetupStoreRead read = ReadSetupStoreText(lab);
    const bool locked = read.status == SetupStoreRead::Status::Read && read.labLock;
    if (read.status == SetupStoreRead::Status::Read && !locked) return std::nullopt;
    SetupStoreText result = TextOf(lab, std::move(read));
    result.lockedByLab = locked;
    return result;
}

SetupStoreText ReadInUse(const std::optional<std::string>& named) {
    if (std::optional<SetupStoreText> lab = LabSetupInForce()) {
        lab->namedFileUnused = lab->lockedByLab && named.has_value();
        return *lab;
    }
    const std::optional<std::string> path = named ? named : SearchSetupStoreFile();
    if (!path) return {};
    return TextOf(*path, ReadSetupStoreText(*path));
}

} // namespace

std::string LabSetupFile() {
    if (LabOverride()) return *LabOverride();
    return InConfigFolder(QString::fromUtf8(kLabConfigFolder)).toStdString();
}

void SetLabSetupFileOverride(std::optional<std::string> path) {
    LabOverride() = std::move(path);
}

void SetSetupStoreOverride(std::optional<std::string> path) {
    Override() = std::move(path);
}

std::optional<std::string> FindSetupStoreFile() {
    if (std::optional<SetupStoreText> lab = LabSetupInForce()) return lab->path;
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
    return ReadInUse(Override());
}

SetupStoreText ReadSetupStoreFile(const std::optional<std::string>& named) {
    if (named) return TextOf(*named, ReadSetupStoreText(*named));
    return ReadInUse(std::nullopt);
}

} // namespace bandex
