#include "core/strings/setup_store_reader.h"

#include "core/strings/setup_store_codec.h"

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

std::string QuotedLine(std::string line) {
    if (line.size() > kQuotedLineMax) line = line.substr(0, kQuotedLineMax) + "...";
    return "\"" + line + "\"";
}

} // namespace

SetupStoreRead SetupStoreFromFile(FileRead file) {
    using Status = SetupStoreRead::Status;
    using Found = FileRead::Status;
    const std::string tooLarge
        = "is larger than " + std::to_string(kSetupStoreMaxBytes) + " bytes, too large for a set-up file";
    switch (file.status) {
    case Found::Missing:
        return Refused(Status::Missing, "does not exist");
    case Found::Unreadable:
    case Found::ReadFailed:
        return Refused(Status::Unreadable, "cannot be read");
    case Found::Folder:
        return Refused(Status::NotAFile, "is a folder, not a set-up file");
    case Found::NotRegular:
        return Refused(Status::NotAFile, "is not a regular file");
    case Found::TooLarge:
        return Refused(Status::TooLarge, tooLarge);
    case Found::Read:
        break;
    }
    // The cap holds whoever read the file.
    if (file.bytes.size() > kSetupStoreMaxBytes) return Refused(Status::TooLarge, tooLarge);

    SetupStoreRead result;
    result.text = std::move(file.bytes);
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
