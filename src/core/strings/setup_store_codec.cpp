#include "core/strings/setup_store_codec.h"

#include "core/numbers/parameters.h"
#include "core/strings/number_text.h"
#include "core/strings/short_text.h"

#include <charconv>

namespace bandex {

namespace {

// A plain decimal number: digits only (no sign, no blanks), within 32 bits.
bool ParseDecimal(std::string_view text, int32_t& value) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Blanks before a record are an instructor's indentation, not part of it.
std::string_view WithoutLeadingBlanks(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

// A line is meant as a record only where it looks like one: "S" or "T" and
// a digit, after any leading blanks. Every other line is a note ("Set up for
// Biology 101", "Term 2").
bool LooksLikeRecord(std::string_view line) {
    line = WithoutLeadingBlanks(line);
    return line.size() >= 2 && (line[0] == 'S' || line[0] == 'T') && line[1] >= '0' && line[1] <= '9';
}

// The records whose text must be a number: read as 0 otherwise, an empty
// password hash or checksum would go unnoticed (or open the set-up's control
// mode without a password).
std::optional<SetupStoreBadLine::Fault> NumberMissing(const StringOverride& record) {
    if (!record.active || ParseWholeNumber(record.text)) return std::nullopt;
    if (record.group == parameter::kGroup && record.index == parameter::kPasswordHash)
        return SetupStoreBadLine::Fault::HashNotANumber;
    if (record.group == parameter::kChecksumGroup && record.index == parameter::kChecksumIndex)
        return SetupStoreBadLine::Fault::ChecksumNotANumber;
    return std::nullopt;
}

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// Calls take(line) for each line of text, without its "\n"; a final "\n" ends
// the last line rather than starting an empty one.
template <typename Take> void ForEachLine(std::string_view text, Take&& take) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (!take(text.substr(0, end))) return;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

} // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
    return text;
}

SetupStoreCheck CheckSetupStoreText(std::string_view fileText) {
    SetupStoreCheck check;
    int lineNumber = 0;
    ForEachLine(WithoutByteOrderMark(fileText), [&](std::string_view line) {
        ++lineNumber;
        if (!LooksLikeRecord(line)) return true;
        const std::optional<StringOverride> record = ParseSetupStoreLine(line);
        std::optional<SetupStoreBadLine::Fault> fault;
        if (!record)
            fault = SetupStoreBadLine::Fault::NotARecord;
        else
            fault = NumberMissing(*record);
        if (!fault) {
            ++check.records;
            return true;
        }
        check.damaged = SetupStoreBadLine { lineNumber, std::string(WithoutLineEnd(line)), *fault };
        return false;
    });
    return check;
}

std::optional<StringOverride> ParseSetupStoreLine(std::string_view line) {
    line = WithoutLeadingBlanks(WithoutLineEnd(line));
    if (!LooksLikeRecord(line)) return std::nullopt;
    const std::size_t slash1 = line.find('/', 1);
    if (slash1 == std::string_view::npos) return std::nullopt;
    const std::size_t slash2 = line.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos) return std::nullopt;

    StringOverride record;
    // Only records with a positive group are ever written, so anything else is not one of ours.
    if (!ParseDecimal(line.substr(1, slash1 - 1), record.group) || record.group <= 0) return std::nullopt;
    if (!ParseDecimal(line.substr(slash1 + 1, slash2 - slash1 - 1), record.index)) return std::nullopt;
    record.active = line.front() == 'S';
    record.keep = false;
    record.text = CutToShortString(line.substr(slash2 + 1));
    return record;
}

std::string FormatSetupStoreLine(const StringOverride& record) {
    std::string line = record.active ? "S" : "T";
    line += std::to_string(record.group);
    line += '/';
    line += std::to_string(record.index);
    line += '/';
    // A line break inside the text would split the record and turn its tail into a line of its own.
    for (char c : CutToShortString(record.text)) line += (c == '\n' || c == '\r') ? ' ' : c;
    return line;
}

std::vector<std::string> SetupStoreLines(const IndexedStrings& strings) {
    std::vector<std::string> lines;
    for (const StringOverride& record : strings.overrides)
        if (record.group > 0 && record.keep) lines.push_back(FormatSetupStoreLine(record));
    return lines;
}

LoadSetupStoreResult LoadSetupStore(IndexedStrings& strings, std::string_view fileText) {
    LoadSetupStoreResult result;
    strings.overrides.clear();
    ForEachLine(WithoutByteOrderMark(fileText), [&](std::string_view line) {
        std::optional<StringOverride> record = ParseSetupStoreLine(line);
        if (!record) {
            ++result.ignoredLines;
            if (!LooksLikeRecord(line) && !IsBlankLine(line)) result.notes.emplace_back(WithoutLineEnd(line));
        } else if (!AddOverrideRecord(strings)) {
            ++result.refusedLines;
        } else {
            strings.overrides.back() = std::move(*record);
            ++result.loadedRecords;
        }
        return true;
    });
    return result;
}

} // namespace bandex
