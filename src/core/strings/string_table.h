#pragma once

// The string table: 563 texts, each addressed by its (group, index) key and
// numbered by its position 1..563. The texts are data (resources/strings/),
// parsed once on first use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

struct StringTableEntry {
    int32_t group = 0;
    int32_t index = 0;
    std::string text;
};

struct ParsedStringTable {
    std::vector<StringTableEntry> entries; // entry k - 1 is position k
    std::vector<std::string> errors; // one message per rejected line; empty when all is well
};

// Reads the table's text format: one entry per line, "group<TAB>index<TAB>text";
// blank lines and lines starting with "#" are comments. Lines that do not
// parse, or keys out of ascending order, are reported and skipped.
ParsedStringTable ParseStringTable(std::string_view source);

// The program's own table, parsed from the embedded resource on first use.
const ParsedStringTable& BuiltInStringTable();

// The resource name of the table's text.
inline constexpr std::string_view kStringTableResource = "strings/string_table.txt";

// Position 1..n of (group, index) in a sorted table, 0 when absent: a binary
// search over the groups, then a walk over the indexes from where it stopped.
int32_t FindEntryIn(const std::vector<StringTableEntry>& entries, int32_t group, int32_t index);

} // namespace bandex
