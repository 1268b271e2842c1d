/*
 * Opens a path read-only without blocking, then sorts what fstat reports so that only a regular
 * file leaves OpenRegularFile with its descriptor still open; in every other case the local
 * FileDescriptor closes it on return. FileDescriptor owns one descriptor, and a move hands it over
 * and leaves -1 behind. ReadSome repeats a read only when a signal interrupted it.
 */
#include "core/files/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace bandex {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) { }

// The self check keeps a self-move from closing the descriptor it would then go on holding;
// otherwise the old descriptor is closed before the other's is taken.
FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

OpenedForReading OpenRegularFile(const std::string& path) {
    using Status = OpenedForReading::Status;
    OpenedForReading opened;
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        opened.error = errno;
        opened.status = errno == ENOENT ? Status::Missing : Status::Unreadable;
        return opened;
    }
    struct stat status { };
    // An fstat failure returns with the default status, Unreadable, and with the system's error
    // number set.
    if (::fstat(file.get(), &status) != 0) {
        opened.error = errno;
        return opened;
    }
    if (S_ISDIR(status.st_mode)) {
        opened.status = Status::Folder;
        return opened;
    }
    if (!S_ISREG(status.st_mode)) {
        opened.status = Status::NotRegular;
        return opened;
    }
    opened.status = Status::Open;
    opened.file = std::move(file);
    opened.size = static_cast<std::int64_t>(status.st_size);
    return opened;
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    while (true) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

} // namespace bandex
