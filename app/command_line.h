#pragma once

// The instructor's command line: the same executable, given a sub-command,
// prints answers or a digest without opening a window. Every argument is
// decided here, before any window exists, so that a mistyped command gets a
// message instead of a workbench that ignores it.

#include "cli_password.h"
#include "cli_terminal.h"

#include <optional>
#include <ostream>
#include <string>

namespace bandex {

struct CommandLineOutcome {
    // Set when the command line has done all there is to do: the exit status
    // (0 done, 1 output failed, 2 bad input).
    std::optional<int> exitStatus;
    // Otherwise the workbench starts, with this set-up file ("--setup FILE").
    std::optional<std::string> setupPath;
    // "bandex setup": the workbench opens the instructor's set-up.
    bool openSetup = false;
};

// prompt asks for a class's password by hand: on the terminal, unless a
// caller (a test) answers otherwise.
CommandLineOutcome RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err,
    const PasswordPrompt& prompt = AskPasswordOnTerminal);

} // namespace bandex
