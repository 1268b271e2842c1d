#include "cli_password.h"

#include "core/bench/lagged_generator.h"
#include "core/identity/password_entry.h"
#include "core/identity/password_hash.h"
#include "core/strings/setup_store_codec.h"
#include "facade/file_reading.h"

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
    std::string text;
    // Only as far as the first line's end, and never past the cap.
    const auto take = [&](std::string_view piece) {
        text.append(piece);
        return text.size() < kPasswordFileReadMax && text.find('\n') == std::string::npos;
    };
    using Found = FileRead::Status;
    switch (ReadRegularFileInPieces(path, take)) {
    case Found::Missing:
        error = file + " does not exist";
        return std::nullopt;
    case Found::Unreadable:
    case Found::ReadFailed:
    case Found::TooLarge:
        error = "cannot read " + file;
        return std::nullopt;
    case Found::Folder:
        error = file + " is a folder, not a file";
        return std::nullopt;
    case Found::NotRegular:
        error = file + " is not a regular file";
        return std::nullopt;
    case Found::Read:
        break;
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
