#pragma once

// The class password guards the answers of a class that has one: whoever
// runs "bandex answers" or "bandex digest" for it must give the password
// the instructor chose, as the opening window asks it for teacher answers
// mode. It is typed on the terminal without echo, or read from the first
// line of a file for scripts.

#include "cli_setup.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace bandex {

// Asks for the password by hand, with err for the prompt: the text typed, or
// nothing when there is no one to ask (standard input is no terminal) or
// nothing could be read.
using PasswordPrompt = std::function<std::optional<std::string>(std::ostream& err)>;

// The first line of a password file (a regular file; its line end and a
// UTF-8 byte-order mark left out), or nothing with error set.
std::optional<std::string> ReadPasswordFile(const std::string& path, std::string& error);

// Whether the answers may be given: the class has no password, or the one
// from passwordFile (when given; it is read and checked even for a class
// without a password, as every input is) or else from prompt is the class's:
// its mode-1 hash is the stored hash. Otherwise false with error set, which
// says nothing of the answers.
bool ClassPasswordGiven(const ClassSetup& setup, const std::optional<std::string>& passwordFile,
    const PasswordPrompt& prompt, std::ostream& err, std::string& error);

} // namespace bandex
