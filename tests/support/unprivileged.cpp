#include "support/unprivileged.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bandex::test_support {
namespace {

// The ids of "nobody", or the usual ones where the user database has none.
constexpr uid_t kNobodyFallback = 65534;

struct Unprivileged {
    uid_t uid = kNobodyFallback;
    gid_t gid = kNobodyFallback;
};

Unprivileged Nobody() {
    Unprivileged ids;
    if (const passwd* entry = ::getpwnam("nobody")) {
        ids.uid = entry->pw_uid;
        ids.gid = entry->pw_gid;
    }
    return ids;
}

std::size_t ThreadCount() {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error))
        ++count;
    return count;
}

// The child's own ending: a message, then out without the parent's clean-up.
[[noreturn]] void EndChild(int status, const std::string& message = {}) {
    if (!message.empty()) std::fprintf(stderr, "unprivileged child: %s\n", message.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

void GiveAway(const std::string& folder, const Unprivileged& ids) {
    namespace fs = std::filesystem;
    if (::lchown(folder.c_str(), ids.uid, ids.gid) != 0) EndChild(3, "cannot give " + folder + " away");
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (::lchown(it->path().c_str(), ids.uid, ids.gid) != 0)
            EndChild(3, "cannot give " + it->path().string() + " away");
    if (error) EndChild(3, "cannot walk " + folder + ": " + error.message());
}

void BecomeUnprivileged(const Unprivileged& ids) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(ids.gid, ids.gid, ids.gid) != 0
        || ::setresuid(ids.uid, ids.uid, ids.uid) != 0)
        EndChild(3, "cannot take the identity of user nobody");
    if (::geteuid() == 0 || ::getuid() == 0) EndChild(3, "still the superuser");
}

} // namespace

void AsUnprivilegedUser(const std::vector<std::string>& folders, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    const std::size_t threads = ThreadCount();
    ASSERT_EQ(threads, 1u) << "other threads are running: a child forked now could wait on them for ever";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "cannot fork";
    if (child == 0) {
        const Unprivileged ids = Nobody();
        for (const std::string& folder : folders) GiveAway(folder, ids);
        BecomeUnprivileged(ids);
        for (const std::string& folder : folders)
            if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
                EndChild(
                    3, "user nobody cannot reach " + folder + " (a folder above it is closed to others?)");
        try {
            body();
        } catch (...) {
            EndChild(2, "the test's body ended with an exception");
        }
        EndChild(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) FAIL() << "lost the child";
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(passed) << "the part run as user nobody failed (see its messages above); "
                        << (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                              : "signal " + std::to_string(WTERMSIG(status)));
}

} // namespace bandex::test_support
