/*
 * Adds the "--setup" and "--password-file" options to a command's table, then opens the class
 * set-up and asks for or reads its password before a command may use it.
 */
#include "cli_class_access.h"

namespace bandex {

void AddClassAccessOptions(std::vector<CliOption>& options, ClassAccessOptions& access) {
    // The returned lambda keeps a reference to target, so access must outlive any call to the
    // option. An empty name, as in "--setup=", is refused.
    const auto file = [](std::optional<std::string>& target, std::string_view option) {
        return [&target, option](const std::string& value, std::string& error) {
            if (value.empty()) {
                error = std::string(option) + " needs a file's name";
                return false;
            }
            target = value;
            return true;
        };
    };
    options.push_back({ "--setup", true, file(access.setupPath, "--setup") });
    options.push_back({ "--password-file", true, file(access.passwordFile, "--password-file") });
}

std::optional<ClassSetup> OpenClassSetup(
    const ClassAccessOptions& access, const PasswordPrompt& prompt, std::ostream& err, std::string& error) {
    // The password is only checked once the set-up has loaded.
    std::optional<ClassSetup> setup = LoadClassSetup(access.setupPath, error);
    if (!setup) return std::nullopt;
    if (!ClassPasswordGiven(*setup, access.passwordFile, prompt, err, error)) return std::nullopt;
    return setup;
}

} // namespace bandex
