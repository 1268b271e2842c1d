#include "core/strings/setup_store_reader.h"

#include "core/files/regular_file.h"
#include "core/strings/setup_store_codec.h"

#include <cstdint>

namespace bandex {
namespace {

// A bad line is quoted in messages; a long one is cut so the message stays readable.
constexpr std::size_t kQuotedLineMax = 40;

SetupStoreRead Refused(SetupStoreRead::Status status, std::string problem) {
    SetupStoreRead result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

// Reads at most limit + 1 bytes, so that a file grown past the cap since it
// was measured is noticed; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& text) {
    char buffer[65536];
    while (text.size() <= limit) {
        const ssize_t n = ReadSome(fd, buffer, sizeof buffer);
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

std::string QuotedLine(std::string line) {
    if (line.size() > kQuotedLineMax) line = line.substr(0, kQuotedLineMax) + "...";
    return "\"" + line + "\"";
}

} // namespace

SetupStoreRead ReadSetupStoreText(const std::string& path) {
    using Status = SetupStoreRead::Status;
    using Opened = OpenedForReading::Status;
    const OpenedForReading opened = OpenRegularFile(path);
    switch (opened.status) {
    case Opened::Missing:
        return Refused(Status::Missing, "does not exist");
    case Opened::Unreadable:
        return Refused(Status::Unreadable, "cannot be read");
    case Opened::Folder:
        return Refused(Status::NotAFile, "is a folder, not a set-up file");
    case Opened::NotRegular:
        return Refused(Status::NotAFile, "is not a regular file");
    case Opened::Open:
        break;
    }
    const FileDescriptor& file = opened.file;
    const std::string tooLarge
        = "is larger than " + std::to_string(kSetupStoreMaxBytes) + " bytes, too large for a set-up file";
    if (opened.size < 0 || static_cast<std::uint64_t>(opened.size) > kSetupStoreMaxBytes)
        return Refused(Status::TooLarge, tooLarge);

    SetupStoreRead result;
    if (!ReadUpTo(file.get(), kSetupStoreMaxBytes, result.text))
        return Refused(Status::Unreadable, "cannot be read");
    if (result.text.size() > kSetupStoreMaxBytes) return Refused(Status::TooLarge, tooLarge);
    const SetupStoreCheck check = CheckSetupStoreText(result.text);
    if (const std::optional<SetupStoreBadLine>& bad = check.damaged) {
        return Refused(Status::NotRecords,
            "is not a set-up file: line " + std::to_string(bad->lineNumber) + ", " + QuotedLine(bad->text)
                + ", is not a set-up record");
    }
    // A file of notes only, or an empty one, is not taken for a set-up.
    if (check.records == 0) return Refused(Status::NoRecords, "holds no set-up records");
    result.status = Status::Read;
    return result;
}

} // namespace bandex
