#include "facade/file_reading.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace bandex {
namespace {

using Status = FileRead::Status;

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : fd_(fd) { }
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) { }
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

struct Opened {
    Status status = Status::Unreadable; // Read when open
    FileDescriptor file;
    std::int64_t size = 0; // bytes, when open
    int error = 0; // the system's error number, when Unreadable
};

// Opens path for reading without blocking and keeps it open only when it is
// a regular file.
Opened OpenRegularFile(const std::string& path) {
    Opened opened;
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        opened.error = errno;
        opened.status = errno == ENOENT ? Status::Missing : Status::Unreadable;
        return opened;
    }
    struct stat status { };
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
    return { Status::Read, std::move(file), static_cast<std::int64_t>(status.st_size), 0 };
}

// One read of at most `size` bytes, resumed after an interrupting signal:
// the bytes read, 0 at the end, -1 on an error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    while (true) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Reads a buffer at a time until the end or until take returns false: 0, or
// the system's error number when a read failed.
int ReadPieces(int fd, const std::function<bool(std::string_view)>& take) {
    std::array<char, 65536> buffer;
    while (true) {
        const ssize_t n = ReadSome(fd, buffer.data(), buffer.size());
        if (n < 0) return errno != 0 ? errno : EIO;
        if (n == 0 || !take(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return 0;
    }
}

FileRead Failed(Status status, int error) {
    FileRead read;
    read.status = status;
    read.error = error;
    return read;
}

} // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    const Opened opened = OpenRegularFile(path);
    if (opened.status != Status::Read) return Failed(opened.status, opened.error);
    if (opened.size < 0 || static_cast<std::uint64_t>(opened.size) > maxBytes)
        return Failed(Status::TooLarge, 0);
    FileRead read;
    read.status = Status::Read;
    read.bytes.reserve(static_cast<std::size_t>(opened.size));
    // Reading stops once past the cap, so a file that grew since it was measured is caught.
    const auto keep = [&](std::string_view piece) {
        read.bytes.append(piece);
        return read.bytes.size() <= maxBytes;
    };
    if (const int error = ReadPieces(opened.file.get(), keep); error != 0)
        return Failed(Status::ReadFailed, error);
    if (read.bytes.size() > maxBytes) return Failed(Status::TooLarge, 0);
    return read;
}

FileRead::Status ReadRegularFileInPieces(
    const std::string& path, const std::function<bool(std::string_view)>& take) {
    const Opened opened = OpenRegularFile(path);
    if (opened.status != Status::Read) return opened.status;
    return ReadPieces(opened.file.get(), take) == 0 ? Status::Read : Status::ReadFailed;
}

} // namespace bandex
