#pragma once

// Test bodies run in a forked child process, for what a test must not do to
// its own process: take another user's identity for good, or limit the size
// of the files it may write with the system's signal for that limit at its
// default disposition.

#include <functional>
#include <string>

namespace bandex::test_support {

// Forks, runs body in the child and waits for it. The child's failures are
// printed as they happen and fail the test in this process; so does a child
// that a signal ended, and the signal is named. `what` says what the child
// is ("the part run as user nobody"). The process must have no other thread
// (a forked child would wait for ever on what another thread held).
void InChildProcess(const std::string& what, const std::function<void()>& body);

// Ends the child at once with this status and a message, without the
// parent's clean-up (what the child needed could not be made).
[[noreturn]] void EndChild(int status, const std::string& message = {});

} // namespace bandex::test_support
