#pragma once

// Opening a file that the program only reads, whatever stands at its path:
// a pipe is never waited on, and folders and devices are told apart from
// regular files before anything is read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace bandex {

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : fd_(fd) { }
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

struct OpenedForReading {
    enum class Status { Open, Missing, Unreadable, Folder, NotRegular } status = Status::Unreadable;
    FileDescriptor file; // valid when Open
    std::int64_t size = 0; // bytes, when Open
    int error = 0; // the system's error number, when Unreadable
};

// Opens path for reading without blocking and keeps it open only when it is
// a regular file.
OpenedForReading OpenRegularFile(const std::string& path);

// One read of at most `size` bytes, resumed after an interrupting signal:
// the bytes read, 0 at the end, -1 on an error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size);

} // namespace bandex
