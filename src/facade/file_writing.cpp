#include "facade/file_writing.h"

#include "core/files/file_error_text.h"

#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

// Bytes go to the disk in runs of this size, every run's write checked.
constexpr std::size_t kRun = 64 * 1024;
constexpr const char* kNotRegular = "it is not a regular file but a pipe or a device";

WriteFaults* installedFaults = nullptr;

std::optional<std::string> Injected(
    const std::string& path, bool appending, WriteStage stage, std::size_t done, std::size_t total) {
    if (!installedFaults) return std::nullopt;
    return installedFaults->before({ path, appending, stage, done, total });
}

void Completed(const std::string& path, bool appended, std::span<const std::uint8_t> bytes) {
    if (installedFaults) installedFaults->completed(path, appended, bytes);
}

// The reason of the system call that just failed, or the fallback when it
// left none.
std::string ReasonOf(int errorNumber, const char* fallback) {
    return errorNumber != 0 ? FileErrorText(errorNumber) : fallback;
}

// Why nothing may be written at path (followed through symbolic links): a
// folder, a pipe or a device stands there, a file there may not be changed,
// or the path cannot be followed. Nothing when a regular file may be
// written there, or nothing stands there yet.
std::optional<std::string> WhyNotWritable(const std::string& path) {
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt; // a new file (its folder is checked when it is made)
        return FileErrorText(errno);
    }
    if (S_ISDIR(status.st_mode)) return FileErrorText(EISDIR);
    if (!S_ISREG(status.st_mode)) return kNotRegular;
    if (::access(path.c_str(), W_OK) != 0) return FileErrorText(errno);
    return std::nullopt;
}

// Writes every byte, each run checked; a write that takes only part of a
// run (a disk filling up) goes on where it stopped until the system says why
// it cannot.
std::optional<std::string> WriteAll(
    int fd, std::span<const std::uint8_t> bytes, const std::string& path, bool appending) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t run = std::min(kRun, bytes.size() - done);
        if (std::optional<std::string> fault
            = Injected(path, appending, WriteStage::Bytes, done, bytes.size())) {
            // A disk that fills up takes part of the run first.
            [[maybe_unused]] const ssize_t part = ::write(fd, bytes.data() + done, run / 2);
            return fault;
        }
        const ssize_t written = ::write(fd, bytes.data() + done, run);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return ReasonOf(written < 0 ? errno : ENOSPC, "the file cannot be written");
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

// Everything written reaches the disk, or the reason it did not: a disk
// that reports a full quota only when the data is flushed (a network home
// folder) is caught here. A file system that keeps no flush is no failure.
std::optional<std::string> FlushToDisk(int fd, const std::string& path, bool appending, std::size_t total) {
    if (std::optional<std::string> fault = Injected(path, appending, WriteStage::Flush, total, total))
        return fault;
    if (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS) return std::nullopt;
    return FileErrorText(errno);
}

// Closes a descriptor when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    IgnoreFileSizeLimitSignal();
    if (std::optional<std::string> refused = WhyNotWritable(path)) return refused;
    if (std::optional<std::string> fault = Injected(path, false, WriteStage::Open, 0, bytes.size()))
        return fault;
    QSaveFile file(QString::fromStdString(path));
    // Writing into a folder one may not change is refused rather than done in place.
    file.setDirectWriteFallback(false);
    errno = 0;
    // Unbuffered: nothing waits in a buffer to be written, unchecked, when the file is committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return ReasonOf(errno, "the file cannot be created");
    std::optional<std::string> failure = WriteAll(file.handle(), bytes, path, false);
    if (!failure) failure = FlushToDisk(file.handle(), path, false, bytes.size());
    if (!failure) failure = Injected(path, false, WriteStage::Replace, bytes.size(), bytes.size());
    if (failure) {
        // The temporary file goes; the file of that name was never touched.
        file.cancelWriting();
        return failure;
    }
    errno = 0;
    if (!file.commit()) return ReasonOf(errno, "the new file cannot take the place of the earlier one");
    Completed(path, false, bytes);
    return std::nullopt;
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view text) {
    return WriteWholeFile(path, { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
}

std::optional<std::string> AppendToFile(const std::string& path, std::string_view text) {
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    IgnoreFileSizeLimitSignal();
    if (std::optional<std::string> fault = Injected(path, true, WriteStage::Open, 0, bytes.size()))
        return fault;
    // Not blocking: a pipe put in the file's place would otherwise wait for a reader.
    const Descriptor file { ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) };
    if (file.fd < 0) return errno == ENOENT ? "the file is no longer there" : FileErrorText(errno);
    struct stat status { };
    if (::fstat(file.fd, &status) != 0) return FileErrorText(errno);
    if (!S_ISREG(status.st_mode)) return kNotRegular;
    std::optional<std::string> failure = WriteAll(file.fd, bytes, path, true);
    if (!failure) failure = FlushToDisk(file.fd, path, true, bytes.size());
    if (failure) {
        // Whatever part of the bytes reached the file goes again.
        if (::ftruncate(file.fd, status.st_size) != 0)
            *failure += ", and the part already written could not be taken back";
        return failure;
    }
    Completed(path, true, bytes);
    return std::nullopt;
}

bool RegularFileExists(const std::string& path) {
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

void IgnoreFileSizeLimitSignal() {
    struct sigaction ignore { };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

void SetWriteFaults(WriteFaults* faults) {
    installedFaults = faults;
}

} // namespace bandex
