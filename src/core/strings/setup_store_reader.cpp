#include "core/strings/setup_store_reader.h"

#include "core/strings/setup_store_codec.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

// A bad line is quoted in messages; a long one is cut so the message stays readable.
constexpr std::size_t kQuotedLineMax = 40;

SetupStoreRead Refused(SetupStoreRead::Status status, std::string problem) {
    SetupStoreRead result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) { }
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads at most limit + 1 bytes, so that a file grown past the cap since it
// was measured is noticed; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& text) {
    char buffer[65536];
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

std::string QuotedLine(std::string line) {
    if (line.size() > kQuotedLineMax) line = line.substr(0, kQuotedLineMax) + "...";
    return "\"" + line + "\"";
}

} // namespace

SetupStoreRead ReadSetupStoreText(const std::string& path) {
    using Status = SetupStoreRead::Status;
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return errno == ENOENT ? Refused(Status::Missing, "does not exist")
                               : Refused(Status::Unreadable, "cannot be read");
    struct stat status { };
    if (::fstat(file.get(), &status) != 0) return Refused(Status::Unreadable, "cannot be read");
    if (S_ISDIR(status.st_mode)) return Refused(Status::NotAFile, "is a folder, not a set-up file");
    if (!S_ISREG(status.st_mode)) return Refused(Status::NotAFile, "is not a regular file");
    const std::string tooLarge
        = "is larger than " + std::to_string(kSetupStoreMaxBytes) + " bytes, too large for a set-up file";
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > kSetupStoreMaxBytes)
        return Refused(Status::TooLarge, tooLarge);

    SetupStoreRead result;
    if (!ReadUpTo(file.get(), kSetupStoreMaxBytes, result.text))
        return Refused(Status::Unreadable, "cannot be read");
    if (result.text.size() > kSetupStoreMaxBytes) return Refused(Status::TooLarge, tooLarge);
    if (const std::optional<SetupStoreBadLine> bad = FirstBadSetupStoreLine(result.text)) {
        return Refused(Status::NotRecords,
            "is not a set-up file: line " + std::to_string(bad->lineNumber) + ", " + QuotedLine(bad->text)
                + ", is not a set-up record");
    }
    result.status = Status::Read;
    return result;
}

} // namespace bandex
