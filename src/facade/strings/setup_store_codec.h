#pragma once

// The set-up store's line format: "S" (active override) or "T" (page line),
// group, "/", index, "/", text; for example S1041/3/60.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "facade/strings/indexed_strings.h"

namespace bandex {

// The record a line describes (keep = false, text cut to 255 characters),
// or nothing for a line that is not an "S"/"T" record.
std::optional<StringOverride> ParseSetupStoreLine(std::string_view line);

// One line (without line end) for a record.
std::string FormatSetupStoreLine(const StringOverride& record);

// The lines the set-up store writes: every record with group > 0 and keep set, in store order.
std::vector<std::string> SetupStoreLines(const IndexedStrings& strings);

} // namespace bandex
