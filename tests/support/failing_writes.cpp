/*
 * Makes writes fail on purpose: by a file-size limit in this process with SIGXFSZ ignored, by the
 * same limit in a forked child with the signal at its default, or through the program's write
 * fault seam, which FailingWrites uses only to fail the final flush. SmallFileSystem mounts a
 * small tmpfs in a private mount namespace that a test can fill to leave a chosen amount of room.
 */
#include "support/failing_writes.h"

#include "support/child_process.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace bandex::test_support {

const char* NameOf(WriteFailure failure) {
    switch (failure) {
    case WriteFailure::FirstByte:
        return "at its first byte";
    case WriteFailure::Middle:
        return "in its middle";
    case WriteFailure::LastByte:
        return "at its last byte";
    case WriteFailure::FinalFlush:
        return "at its final flush";
    }
    return "?";
}

std::string ReasonOf(WriteFailure failure) {
    return failure == WriteFailure::FinalFlush ? "the disk is full"
                                               : "the file is too large for this account's limit";
}

FailingWrites::FailingWrites(WriteFailure failure, std::size_t size, std::size_t start)
    : m_failure(failure) {
    if (failure == WriteFailure::FinalFlush) {
        SetWriteFaults(this);
        return;
    }
    // The limit is the file's size before the write plus the bytes let through: for size 1000 and
    // start 200, Middle sets 1200, LastByte 1199 and FirstByte 200.
    const std::size_t allowed = failure == WriteFailure::FirstByte ? 0
        : failure == WriteFailure::Middle                          ? size / 2
                                                                   : size - 1;
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit limited = m_saved;
    limited.rlim_cur = static_cast<rlim_t>(start + allowed);
    // The old handler is saved whether or not the limit below takes, and the destructor restores
    // it either way.
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    m_limited = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FailingWrites::~FailingWrites() {
    if (m_failure == WriteFailure::FinalFlush) SetWriteFaults(nullptr);
    if (m_limited) setrlimit(RLIMIT_FSIZE, &m_saved);
    if (m_failure != WriteFailure::FinalFlush) std::signal(SIGXFSZ, m_savedHandler);
}

void UnderFileSizeLimit(std::size_t limit, const std::function<void()>& body) {
    InChildProcess("the part run under a file-size limit", [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limited {};
        getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = static_cast<rlim_t>(limit);
        // Status 3 tells a child that could not set the limit apart from a body that failed (1) or
        // threw (2).
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0) EndChild(3, "cannot limit the size of files");
        body();
    });
}

std::optional<std::string> FailingWrites::before(const WriteStep& step) {
    // Only the flush stage is failed; every other stage of every write goes through.
    if (step.stage != WriteStage::Flush) return std::nullopt;
    ++m_flushesFailed;
    return ReasonOf(WriteFailure::FinalFlush);
}

namespace {

// This thread's mounts are its own from the first call on, and none of them
// is shared back to the system's.
std::string PrivateMounts() {
    // Static, so the namespace is set up once per process, and later calls return the first
    // outcome, a failure included, without trying again.
    static std::string whyNot = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no mount namespace of its own: ") + std::strerror(errno);
        // Made private recursively so the tmpfs mounted later does not propagate to the mounts
        // this namespace was copied from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("the mounts cannot be made private: ") + std::strerror(errno);
        return std::string();
    }();
    return whyNot;
}

} // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) {
    m_whyNot = PrivateMounts();
    if (!m_whyNot.empty()) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("bandex-test", m_folder.path().toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0) {
        m_whyNot = std::string("a tmpfs cannot be mounted: ") + std::strerror(errno);
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem() {
    // Detached lazily so a file still open inside does not keep it mounted; this runs before
    // m_folder is destroyed, so the tmpfs is gone before the temporary folder is removed.
    if (m_mounted) ::umount2(m_folder.path().toLocal8Bit().constData(), MNT_DETACH);
}

std::string SmallFileSystem::path(const std::string& name) const {
    return m_folder.filePath(QString::fromStdString(name)).toStdString();
}

void SmallFileSystem::fillLeaving(std::size_t room) {
    struct statvfs status { };
    if (::statvfs(m_folder.path().toLocal8Bit().constData(), &status) != 0) return;
    const std::size_t free = static_cast<std::size_t>(status.f_bavail) * status.f_frsize;
    if (free <= room) return;
    const int fd = ::open(path(".filling").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    // With 1048576 bytes free and room 4096, one write of 1044480 bytes is attempted, and its
    // result is not looked at.
    const std::vector<char> block(free - room, 'f');
    [[maybe_unused]] const ssize_t written = ::write(fd, block.data(), block.size());
    ::close(fd);
}

void SmallFileSystem::empty() {
    QFile::remove(QString::fromStdString(path(".filling")));
}

} // namespace bandex::test_support
