#include "core/strings/setup_store_reader.h"

#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "core/strings/indexed_strings.h"
#include "core/strings/number_text.h"
#include "core/strings/setup_file_texts.h"
#include "core/strings/setup_store_codec.h"

#include <array>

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

int32_t TextOfBadLine(SetupStoreBadLine::Fault fault) {
    switch (fault) {
    case SetupStoreBadLine::Fault::HashNotANumber:
        return setup_file_text::kHashNotANumber;
    case SetupStoreBadLine::Fault::ChecksumNotANumber:
        return setup_file_text::kChecksumNotANumber;
    case SetupStoreBadLine::Fault::NotARecord:
        break;
    }
    return setup_file_text::kNotARecord;
}

// The records as the program loads them, over the string table's defaults.
IndexedStrings LoadedStore(std::string_view text) {
    IndexedStrings strings;
    InitTextTables(strings);
    LoadSetupStore(strings, text);
    return strings;
}

bool ValuesMatchChecksum(const IndexedStrings& strings) {
    std::array<std::string, kSetupValueCount> values;
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        values[i - 1] = FetchIndexedString(strings, parameter::kGroup, i, nullptr);
    const std::string stored
        = FetchIndexedString(strings, parameter::kChecksumGroup, parameter::kChecksumIndex, nullptr);
    return SetupChecksum(values) == NumberFromText(stored);
}

} // namespace

SetupStoreRead SetupStoreFromFile(FileRead file) {
    using Status = SetupStoreRead::Status;
    using Found = FileRead::Status;
    const std::string tooLarge
        = SetupFileText(setup_file_text::kTooLarge, { std::to_string(kSetupStoreMaxBytes) });
    switch (file.status) {
    case Found::Missing:
        return Refused(Status::Missing, SetupFileText(setup_file_text::kMissing));
    case Found::Unreadable:
    case Found::ReadFailed:
        return Refused(Status::Unreadable, SetupFileText(setup_file_text::kUnreadable));
    case Found::Folder:
        return Refused(Status::NotAFile, SetupFileText(setup_file_text::kFolder));
    case Found::NotRegular:
        return Refused(Status::NotAFile, SetupFileText(setup_file_text::kNotRegular));
    case Found::TooLarge:
        return Refused(Status::TooLarge, tooLarge);
    case Found::Read:
        break;
    }
    // The cap holds whoever read the file.
    if (file.bytes.size() > kSetupStoreMaxBytes) return Refused(Status::TooLarge, tooLarge);

    const SetupStoreCheck check = CheckSetupStoreText(file.bytes);
    if (const std::optional<SetupStoreBadLine>& bad = check.damaged) {
        return Refused(Status::NotRecords,
            SetupFileText(
                TextOfBadLine(bad->fault), { std::to_string(bad->lineNumber), QuotedLine(bad->text) }));
    }
    // A file of notes only, or an empty one, is not taken for a set-up.
    if (check.records == 0) return Refused(Status::NoRecords, SetupFileText(setup_file_text::kNoRecords));
    // Records past the store's room would be lost, the class's among them
    // where others stand first: the set-up would not be the instructor's.
    if (static_cast<std::size_t>(check.records) > kOverrideCapacity) {
        return Refused(Status::TooManyRecords,
            SetupFileText(setup_file_text::kTooManyRecords,
                { std::to_string(check.records), std::to_string(kOverrideCapacity) }));
    }
    const IndexedStrings store = LoadedStore(file.bytes);
    if (!ValuesMatchChecksum(store))
        return Refused(Status::ValuesEdited, SetupFileText(setup_file_text::kValuesEdited));

    SetupStoreRead result;
    result.status = Status::Read;
    result.labLock
        = NumberFromText(FetchIndexedString(store, parameter::kGroup, parameter::kLabLock, nullptr)) == 1;
    result.text = std::move(file.bytes);
    return result;
}

} // namespace bandex
