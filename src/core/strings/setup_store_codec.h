#pragma once

// The set-up store's line format: "S" (active override) or "T" (page line),
// group, "/", index, "/", text; for example S1041/3/60.

#include "core/strings/indexed_strings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

// The record a line describes (keep = false, text cut to 255 characters),
// or nothing for a line that is not an "S"/"T" record.
std::optional<StringOverride> ParseSetupStoreLine(std::string_view line);

// One line (without line end) for a record.
std::string FormatSetupStoreLine(const StringOverride& record);

// The lines the set-up store writes: every record with group > 0 and keep set, in store order.
std::vector<std::string> SetupStoreLines(const IndexedStrings& strings);

// The first line of a set-up store's text that is neither a record nor
// blank (blanks, tabs and a carriage return only); lines count from 1.
struct SetupStoreBadLine {
    int lineNumber = 0;
    std::string text;
};
std::optional<SetupStoreBadLine> FirstBadSetupStoreLine(std::string_view fileText);

// The text without the UTF-8 byte-order mark some editors put at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

struct LoadSetupStoreResult {
    int loadedRecords = 0;
    int ignoredLines = 0; // lines that are not "S"/"T" records
    int refusedLines = 0; // records refused by a full store: the caller shows kStoreFullMessage once
};

// Empties the override store and loads every record line of a set-up store's
// text, in line order, as far as the store has room (a byte-order mark at the
// start is not part of the first line).
LoadSetupStoreResult LoadSetupStore(IndexedStrings& strings, std::string_view fileText);

} // namespace bandex
