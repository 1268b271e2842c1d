#include "cli_password.h"

#include "core/bench/lagged_generator.h"
#include "core/files/regular_file.h"
#include "core/identity/password_entry.h"
#include "core/identity/password_hash.h"
#include "core/strings/setup_store_codec.h"

namespace bandex {
namespace {

// Only the first line counts, and a password has at most 16 bytes: a few
// kilobytes hold any line that could be one.
constexpr std::size_t kPasswordFileReadMax = 4096;

bool IsClassPassword(const std::string& password, int32_t storedHash) {
    // As the opening window: a password too long for the buffer is never
    // cut to fit, so it is no one's.
    if (password.empty() || PasswordTextTooLong(password)) return false;
    PasswordTable table {};
    LaggedGenerator generator;
    return HashPassword(1, PasswordCodes(password), table, generator) == storedHash;
}

} // namespace

std::optional<std::string> ReadPasswordFile(const std::string& path, std::string& error) {
    const std::string file = "the password file " + path;
    const OpenedForReading opened = OpenRegularFile(path);
    using Opened = OpenedForReading::Status;
    switch (opened.status) {
    case Opened::Missing:
        error = file + " does not exist";
        return std::nullopt;
    case Opened::Unreadable:
        error = "cannot read " + file;
        return std::nullopt;
    case Opened::Folder:
        error = file + " is a folder, not a file";
        return std::nullopt;
    case Opened::NotRegular:
        error = file + " is not a regular file";
        return std::nullopt;
    case Opened::Open:
        break;
    }
    std::string text;
    char buffer[1024];
    while (text.size() < kPasswordFileReadMax && text.find('\n') == std::string::npos) {
        const ssize_t n = ReadSome(opened.file.get(), buffer, sizeof buffer);
        if (n < 0) {
            error = "cannot read " + file;
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    std::string_view line = WithoutByteOrderMark(text);
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

bool ClassPasswordGiven(const ClassSetup& setup, const std::optional<std::string>& passwordFile,
    const PasswordPrompt& prompt, std::ostream& err, std::string& error) {
    std::optional<std::string> password;
    if (passwordFile) {
        password = ReadPasswordFile(*passwordFile, error);
        if (!password) return false;
    }
    if (!setup.guarded) return true;
    if (!password && prompt) password = prompt(err);
    if (!password) {
        error = "this class's answers are for its instructor only: type the class password when asked (on a "
                "terminal), or give it with --password-file FILE";
        return false;
    }
    if (!IsClassPassword(*password, setup.seedOffset)) {
        error = "that is not the class password";
        return false;
    }
    return true;
}

} // namespace bandex
