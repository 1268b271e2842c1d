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
// or nothing for a line that is not an "S"/"T" record. Blanks before the
// letter are indentation, not part of the record.
std::optional<StringOverride> ParseSetupStoreLine(std::string_view line);

// One line (without line end) for a record.
std::string FormatSetupStoreLine(const StringOverride& record);

// The lines the set-up store writes: every record with group > 0 and keep set, in store order.
std::vector<std::string> SetupStoreLines(const IndexedStrings& strings);

// A line of a set-up store that looks like a record ("S" or "T" and a
// digit) but is damaged; lines count from 1.
struct SetupStoreBadLine {
    // No record (no two slashes, a group or index that is no number), or the
    // password hash (1041, 10) or the checksum (1038, 3) with a text that is
    // no number.
    enum class Fault { NotARecord, HashNotANumber, ChecksumNotANumber };
    int lineNumber = 0;
    std::string text; // without its line end
    Fault fault = Fault::NotARecord;
};

// What a set-up store's text holds. A line is a record only where it looks
// like one: "S" or "T" followed by a digit, after any leading blanks; every
// other line is a note and counts for nothing. A line that looks like a
// record but is damaged is named (the first such line).
struct SetupStoreCheck {
    int records = 0;
    std::optional<SetupStoreBadLine> damaged;
};
SetupStoreCheck CheckSetupStoreText(std::string_view fileText);

// The text without the UTF-8 byte-order mark some editors put at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

struct LoadSetupStoreResult {
    int loadedRecords = 0;
    int ignoredLines = 0; // lines that are not records: notes, blank lines and damaged records
    int refusedLines = 0; // records refused by a full store: the caller shows kStoreFullMessage once
    // The lines that neither look like records nor are blank (an
    // instructor's notes), without their line ends, so that a set-up done
    // again can keep them.
    std::vector<std::string> notes;
};

// Empties the override store and loads every record line of a set-up store's
// text, in line order, as far as the store has room (a byte-order mark at the
// start is not part of the first line).
LoadSetupStoreResult LoadSetupStore(IndexedStrings& strings, std::string_view fileText);

} // namespace bandex
