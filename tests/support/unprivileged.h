#pragma once

// Tests of reads and writes that permissions must stop. The superuser passes
// every permission check, and CI runs the suite as the superuser, so there
// the test's body runs in a child process as an unprivileged user instead of
// being skipped: it passes or fails everywhere.

#include <functional>
#include <string>
#include <vector>

namespace bandex::test_support {

// Runs body at once when this process is not the superuser's. Otherwise
// forks: the child gives the folders (with all they hold) to the user
// "nobody", takes that user's identity for good (supplementary groups, group
// and user ids, real, effective and saved alike), checks that it can reach
// them and runs body. The child's failures are printed as they happen and
// fail the test in this process. The process must have no other thread (a
// forked child would wait for ever on what another thread held); a test
// with a Qt application calls FacadeTest::AsUnprivilegedUser, which first
// ends the thread pool's idle threads.
void AsUnprivilegedUser(const std::vector<std::string>& folders, const std::function<void()>& body);

} // namespace bandex::test_support
