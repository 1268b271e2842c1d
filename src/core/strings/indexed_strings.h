#pragma once

// Indexed strings: every text the user sees, addressed by (group, index).
// The texts live in the string table (563 fixed entries); a store of override
// records lets the instructor's set-up replace some groups and supply pages,
// and two run-time text lists stand in for the sample and photograph groups.
// Pure functions over plain records: no windows, no Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bandex {

constexpr int32_t kStringTableSize = 563;
constexpr std::size_t kOverrideCapacity = 200;
constexpr std::size_t kShortStringMax = 255;

// A record of the set-up's store. While active it replaces the text at
// (group, index); an inactive record is a line of one of the set-up's own
// pages instead, group naming the page and index 1 holding its layout.
struct StringOverride {
    int32_t group = 0;
    int32_t index = 0;
    bool active = false;
    bool keep = false;
    std::string text;
};

struct IndexedStrings {
    std::vector<StringOverride> overrides; // insertion order, at most kOverrideCapacity
    std::vector<int32_t> overridableGroups; // filled by InitTextTables
    std::vector<std::string> sampleList; // group 1032
    std::vector<std::string> photoList; // group 1050
};

// Position 1..563 of (group, index) in the string table, 0 when absent.
int32_t FindEntry(int32_t group, int32_t index);

// (group, index) of table position 1..563; {0, 0} outside.
std::pair<int32_t, int32_t> EntryKey(int32_t position);

// Text of table position 1..563; empty for 0 or out of range.
std::string_view TableText(int32_t position);

// Fills the overridable groups, the sample list ("Whole DNA") and the empty photo list.
void InitTextTables(IndexedStrings& strings);

// Overrides first (active records of overridable groups), then the table.
// For an overridable group answered by the table, *lastText receives the text.
std::string FetchIndexedString(
    const IndexedStrings& strings, int32_t group, int32_t index, std::string* lastText);

enum class StoreResult { Stored, NothingStored, StoreFull };

// Stores text as (group, index): the 1032/1050 list rules, else an override record.
StoreResult StoreIndexedString(
    IndexedStrings& strings, int32_t group, int32_t index, int32_t keep, std::string_view text);

// Appends one empty record; false (nothing added) when the store already holds 200.
bool AddOverrideRecord(IndexedStrings& strings);

// The message shown when the override store is full.
inline constexpr std::string_view kStoreFullMessage = "Sorry.  Insufficient space to add more resources";

} // namespace bandex
