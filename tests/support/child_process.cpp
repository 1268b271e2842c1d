/*
 * Runs a test body in a forked child and turns the child's end into the parent test's result. The
 * exit status says whether the body passed, failed or threw, or a signal names what ended it, and
 * childWhat, set only in the child, labels its messages.
 */
#include "support/child_process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bandex::test_support {
namespace {

// What the running child is, for its messages.
std::string childWhat;

std::size_t ThreadCount() {
    std::error_code error;
    std::size_t count = 0;
    // A directory that cannot be read stops the loop and leaves 0, which the single-thread check
    // also rejects.
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error))
        ++count;
    return count;
}

} // namespace

void EndChild(int status, const std::string& message) {
    if (!message.empty()) std::fprintf(stderr, "%s: %s\n", childWhat.c_str(), message.c_str());
    // _exit skips stdio's flushing, so buffered output is flushed by hand first.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

void InChildProcess(const std::string& what, const std::function<void()>& body) {
    const std::size_t threads = ThreadCount();
    ASSERT_EQ(threads, 1u) << "other threads are running: a child forked now could wait on them for ever";
    // Flushed before forking so that output buffered now is not printed a second time by the
    // child.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "cannot fork";
    if (child == 0) {
        childWhat = what;
        try {
            body();
        } catch (...) {
            EndChild(2, "the test's body ended with an exception");
        }
        EndChild(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // Retried when a signal interrupts the wait.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) FAIL() << "lost the child";
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(passed) << what << " failed (see its messages above); "
                        << (WIFEXITED(status)
                                   ? "exit status " + std::to_string(WEXITSTATUS(status))
                                   : std::string("ended by signal ") + ::strsignal(WTERMSIG(status)));
}

} // namespace bandex::test_support
