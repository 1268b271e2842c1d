#include "core/strings/setup_store_codec.h"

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

// Only a line that begins with "S" or "T" is meant as a record; any other
// line is a note.
bool BeginsAsRecord(std::string_view line) {
    return !line.empty() && (line.front() == 'S' || line.front() == 'T');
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
        if (!BeginsAsRecord(line)) return true;
        if (ParseSetupStoreLine(line)) {
            ++check.records;
            return true;
        }
        check.damaged = SetupStoreBadLine { lineNumber, std::string(WithoutLineEnd(line)) };
        return false;
    });
    return check;
}

std::optional<StringOverride> ParseSetupStoreLine(std::string_view line) {
    line = WithoutLineEnd(line);
    if (!BeginsAsRecord(line)) return std::nullopt;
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
            if (!BeginsAsRecord(line) && !IsBlankLine(line)) result.notes.emplace_back(WithoutLineEnd(line));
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
