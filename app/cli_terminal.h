#pragma once

// The command line's one use of the terminal: asking for the class password
// without showing what is typed. POSIX terminal calls stay here, out of the
// portable core.

#include <optional>
#include <ostream>
#include <string>

namespace bandex {

// When standard input is a terminal: writes a prompt to err, reads one line
// with echo off (the line end still shown) and puts the terminal back as it
// was, also when the program is interrupted while it waits. Nothing when
// standard input is no terminal or nothing could be read.
std::optional<std::string> AskPasswordOnTerminal(std::ostream& err);

} // namespace bandex
