/*
 * Answers and stores the user's texts by (group, index). A read of a group listed in
 * overridableGroups takes the first active override record with that key; any other read falls
 * back to the built-in table by its 1-based position. Stores to groups 1032 and 1050 go into two
 * run-time lists. Other stores update the active record or append one, up to kOverrideCapacity.
 * InitTextTables has to run first: an empty overridableGroups list makes reads skip every record.
 */
#include "core/strings/indexed_strings.h"

#include "core/numbers/parameters.h"
#include "core/strings/short_text.h"
#include "core/strings/string_table.h"

#include <algorithm>

namespace bandex {

namespace {

// The groups whose texts the set-up's override records may replace, the
// set-up values and their checksum among them.
constexpr int32_t kOverridableGroups[] = { 340, 648, 381, 382, 383, 384, 385, 386, 387, 388, 389, 390, 1036,
    parameter::kChecksumGroup, parameter::kGroup };

constexpr int32_t kSampleGroup = 1032;
constexpr int32_t kPhotoGroup = 1050;

bool IsOverridable(const IndexedStrings& strings, int32_t group) {
    return std::find(strings.overridableGroups.begin(), strings.overridableGroups.end(), group)
        != strings.overridableGroups.end();
}

// Returns the first match, so with duplicate active records only the first is ever updated.
StringOverride* ActiveRecord(IndexedStrings& strings, int32_t group, int32_t index) {
    for (StringOverride& record : strings.overrides)
        if (record.active && record.group == group && record.index == index) return &record;
    return nullptr;
}

} // namespace

int32_t FindEntry(int32_t group, int32_t index) {
    return FindEntryIn(BuiltInStringTable().entries, group, index);
}

std::pair<int32_t, int32_t> EntryKey(int32_t position) {
    const auto& entries = BuiltInStringTable().entries;
    // FindEntry's 0 for an absent key lands here and gives {0, 0}.
    if (position < 1 || position > static_cast<int32_t>(entries.size())) return { 0, 0 };
    const StringTableEntry& entry = entries[position - 1];
    return { entry.group, entry.index };
}

std::string_view TableText(int32_t position) {
    const auto& entries = BuiltInStringTable().entries;
    // So TableText(FindEntry(...)) of an absent key is empty rather than out of range.
    if (position < 1 || position > static_cast<int32_t>(entries.size())) return {};
    return entries[position - 1].text;
}

void InitTextTables(IndexedStrings& strings) {
    strings.overridableGroups.assign(std::begin(kOverridableGroups), std::end(kOverridableGroups));
    // The sample list starts with one line, so index 1 of group 1032 reads "Whole DNA".
    strings.sampleList = { "Whole DNA" };
    strings.photoList.clear();
}

std::string FetchIndexedString(
    const IndexedStrings& strings, int32_t group, int32_t index, std::string* lastText) {
    const bool overridable = IsOverridable(strings, group);
    if (overridable) {
        for (const StringOverride& record : strings.overrides)
            if (record.active && record.group == group && record.index == index) return record.text;
    }
    std::string text(TableText(FindEntry(group, index)));
    // lastText is left untouched when an override answered or the group is not overridable.
    if (overridable && lastText != nullptr) *lastText = text;
    return text;
}

StoreResult StoreIndexedString(
    IndexedStrings& strings, int32_t group, int32_t index, int32_t keep, std::string_view text) {
    // The text is cut before any rule, so the "-" test sees the cut text.
    const std::string shortText = CutToShortString(text);
    if (group == kSampleGroup || group == kPhotoGroup) {
        // Lines are numbered from 1; an index below that names no line and stores nothing.
        if (index < 1) return StoreResult::NothingStored;
        std::vector<std::string>& list = group == kSampleGroup ? strings.sampleList : strings.photoList;
        if (static_cast<std::size_t>(index) > list.size()) {
            list.push_back(shortText); // appended at the end, whatever the index
        } else if (group == kSampleGroup && (shortText.empty() || shortText == "-")) {
            // A bare "-" blanks the line; "-" with a name is a used-up sample and
            // stays readable so the student can see what is gone.
            list[index - 1].clear();
        } else {
            list[index - 1] = shortText;
        }
        return StoreResult::Stored;
    }

    // An existing active record takes even empty text and stays active; keep is set only by 1.
    if (StringOverride* record = ActiveRecord(strings, group, index)) {
        record->text = shortText;
        record->keep = keep == 1;
        return StoreResult::Stored;
    }
    // Without an active record, empty text creates nothing.
    if (shortText.empty()) return StoreResult::NothingStored;
    if (!AddOverrideRecord(strings)) return StoreResult::StoreFull;
    StringOverride& added = strings.overrides.back();
    added.group = group;
    added.index = index;
    added.active = true;
    added.keep = keep == 1;
    added.text = shortText;
    return StoreResult::Stored;
}

bool AddOverrideRecord(IndexedStrings& strings) {
    // The store is left unchanged when full.
    if (strings.overrides.size() >= kOverrideCapacity) return false;
    strings.overrides.emplace_back();
    return true;
}

} // namespace bandex
