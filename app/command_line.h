#pragma once

// The instructor's command line: the same executable, given a sub-command,
// prints answers or a digest without opening a window.

#include <optional>
#include <ostream>

namespace bandex {

// The exit status of a sub-command (0 done, 1 output failed, 2 bad input), or
// nothing when argv[1] is no sub-command and the windowed program should start.
std::optional<int> RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace bandex
