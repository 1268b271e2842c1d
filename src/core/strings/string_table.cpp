/*
 * Turns the tab-separated string table text into a list of entries in strictly rising (group,
 * index) order and looks keys up in it. FindEntryIn relies on that order, which ParseStringTable
 * enforces by dropping lines that break it. BuiltInStringTable parses the embedded resource once
 * and hands out the same table for the rest of the run.
 */
#include "core/strings/string_table.h"

#include "embedded_resource.h"

#include <charconv>

namespace bandex {

namespace {

// The whole text must be a decimal int32. from_chars rejects a leading "+" or space, and trailing
// characters or an out-of-range value also fail.
bool ParseInt(std::string_view text, int32_t& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool KeyBefore(const StringTableEntry& a, const StringTableEntry& b) {
    return a.group < b.group || (a.group == b.group && a.index < b.index);
}

} // namespace

ParsedStringTable ParseStringTable(std::string_view source) {
    ParsedStringTable table;
    int lineNumber = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        // Counted before blanks and comments are skipped, so messages name the line as it stands
        // in the source.
        ++lineNumber;
        // Strips the carriage return of a CRLF file.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        StringTableEntry entry;
        if (tab2 == std::string_view::npos || !ParseInt(line.substr(0, tab1), entry.group)
            || !ParseInt(line.substr(tab1 + 1, tab2 - tab1 - 1), entry.index)) {
            table.errors.push_back(
                "line " + std::to_string(lineNumber) + ": expected group<TAB>index<TAB>text");
            continue;
        }
        // Everything after the second tab is the text, further tabs included.
        entry.text = std::string(line.substr(tab2 + 1));
        // Compared with the last accepted entry, so a repeated key is rejected too: (3,2) after
        // (3,2) fails, as does (2,9) after (3,2).
        if (!table.entries.empty() && !KeyBefore(table.entries.back(), entry)) {
            table.errors.push_back("line " + std::to_string(lineNumber) + ": (" + std::to_string(entry.group)
                + ", " + std::to_string(entry.index) + ") is out of order");
            continue;
        }
        table.entries.push_back(std::move(entry));
    }
    return table;
}

const ParsedStringTable& BuiltInStringTable() {
    static const ParsedStringTable table = ParseStringTable(EmbeddedResource(kStringTableResource));
    return table;
}

int32_t FindEntryIn(const std::vector<StringTableEntry>& entries, int32_t group, int32_t index) {
    const int32_t size = static_cast<int32_t>(entries.size());
    if (size == 0) return 0;
    auto groupAt = [&](int32_t p) { return entries[p - 1].group; };
    auto indexAt = [&](int32_t p) { return entries[p - 1].index; };

    // Binary search over the groups. It stops as soon as the bounds cross, so
    // the probe never leaves positions 1..size (a group below the first one
    // would otherwise probe position 0).
    int32_t low = 1;
    int32_t high = size;
    int32_t mid = 1;
    for (int probes = 0; probes < 101 && low <= high; ++probes) {
        mid = (low + high) / 2;
        if (group > groupAt(mid)) low = mid + 1;
        if (group < groupAt(mid)) high = mid - 1;
        if (groupAt(mid) == group) break;
    }

    // Walk to the index; a missing index walks out of the group and fails the final test.
    int32_t p = mid;
    // Example: with entries (1,1),(1,2),(2,1),(2,3) and a search for (2,2), the search stops at
    // position 3 in group 2. Index 2 > 1 walks to position 4, whose index 3 fails the test, so the
    // result is 0.
    if (index > indexAt(p))
        while (indexAt(p) != index && p < size) ++p;
    else if (index < indexAt(p))
        while (indexAt(p) != index && p > 1) --p;
    return groupAt(p) == group && indexAt(p) == index ? p : 0;
}

} // namespace bandex
