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

// A line of a set-up store that begins as a record ("S" or "T") but is not
// a well-formed one; lines count from 1.
struct SetupStoreBadLine {
    int lineNumber = 0;
    std::string text;
};

// What a set-up store's text holds. Lines that do not begin with "S" or "T"
// are notes and count for nothing; a line that begins with one of them but is
// no record (no two slashes, a group or index that is no number) is damage,
// and the first such line is named.
struct SetupStoreCheck {
    int records = 0;
    std::optional<SetupStoreBadLine> damaged;
};
SetupStoreCheck CheckSetupStoreText(std::string_view fileText);

// The text without the UTF-8 byte-order mark some editors put at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

struct LoadSetupStoreResult {
    int loadedRecords = 0;
    int ignoredLines = 0; // lines that are not "S"/"T" records
    int refusedLines = 0; // records refused by a full store: the caller shows kStoreFullMessage once
    // The lines that are neither records nor blank (an instructor's notes),
    // without their line ends, so that a set-up done again can keep them.
    std::vector<std::string> notes;
};

// Empties the override store and loads every record line of a set-up store's
// text, in line order, as far as the store has room (a byte-order mark at the
// start is not part of the first line).
LoadSetupStoreResult LoadSetupStore(IndexedStrings& strings, std::string_view fileText);

} // namespace bandex
