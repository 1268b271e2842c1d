#pragma once

// What every command needs to reach a class's answers: the class's set-up
// (--setup FILE, or the one the workbench would read) and, where the class
// has a password, that password (typed, or --password-file FILE).

#include "cli_arguments.h"
#include "cli_password.h"
#include "cli_setup.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bandex {

struct ClassAccessOptions {
    std::optional<std::string> setupPath;
    std::optional<std::string> passwordFile;
};

// The options "--setup FILE" and "--password-file FILE", filling access.
void AddClassAccessOptions(std::vector<CliOption>& options, ClassAccessOptions& access);

// The class's set-up once its password, if it has one, is given (the prompt
// writes to err); nothing with error set otherwise.
std::optional<ClassSetup> OpenClassSetup(
    const ClassAccessOptions& access, const PasswordPrompt& prompt, std::ostream& err, std::string& error);

} // namespace bandex
