#pragma once

// Writes that fail where a test says, without root: a limit on the size of
// the files the process writes (RLIMIT_FSIZE, with SIGXFSZ ignored, so
// write() fails with EFBIG once the file reaches it, after taking what fits;
// or in a child process with the signal at its default, as an account's
// limit meets the program),
// the program's own fault seam for the final flush, and a small file system
// of its own (a tmpfs mounted in a private mount namespace) that fills up for
// real where the machine allows it.

#include "facade/file_writing.h"

#include <QTemporaryDir>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace bandex::test_support {

// Where a write is made to fail.
enum class WriteFailure {
    FirstByte, // no byte of it can be written
    Middle, // half of it is written, then the disk is full
    LastByte, // all but its last byte are written
    FinalFlush, // all of it is written, and flushing it to the disk fails
};

const char* NameOf(WriteFailure failure);
inline constexpr WriteFailure kEveryWriteFailure[]
    = { WriteFailure::FirstByte, WriteFailure::Middle, WriteFailure::LastByte, WriteFailure::FinalFlush };

// While it lives, a write of `size` bytes fails as `failure` says: to a new
// file (a whole file goes to a temporary one) when `start` is 0, or to the
// end of a file that holds `start` bytes. Every limit is taken back when it
// goes, so the rest of the test writes freely.
class FailingWrites : WriteFaults {
public:
    FailingWrites(WriteFailure failure, std::size_t size, std::size_t start = 0);
    ~FailingWrites() override;
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // How many writes the seam saw fail at their flush.
    int flushesFailed() const { return m_flushesFailed; }

private:
    std::optional<std::string> before(const WriteStep& step) override;
    void completed(const std::string&, bool, std::span<const std::uint8_t>) override { }

    WriteFailure m_failure;
    rlimit m_saved {};
    bool m_limited = false;
    void (*m_savedHandler)(int) = nullptr;
    int m_flushesFailed = 0;
};

// Runs body in a forked child process whose files may grow to `limit`
// bytes, with the system's signal for a file grown past it (SIGXFSZ) at its
// default disposition, which ends a process that does not ignore it: body
// shows what the program itself does under an account's file-size limit.
// The child's failures, and a child the signal ended, fail the test here.
// Files the body expects to find must be made before (they count against
// the limit in the child). The process must have no other thread.
void UnderFileSizeLimit(std::size_t limit, const std::function<void()>& body);

// The reason a failing write reports: "the disk is full" for the flush the
// seam fails, the system's reason for a file-size limit.
std::string ReasonOf(WriteFailure failure);

// A tmpfs of `bytes` mounted over a folder of its own, in a mount namespace
// of this thread's own, so nothing outside the test sees it and it goes with
// the process. Not mounted where the system refuses (no privilege): the
// caller skips the test and says why.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& whyNot() const { return m_whyNot; }
    std::string path(const std::string& name) const;
    // Fills the file system up to its last `room` bytes with a file of its own.
    void fillLeaving(std::size_t room);
    void empty(); // takes the filling away again

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    std::string m_whyNot;
};

} // namespace bandex::test_support
