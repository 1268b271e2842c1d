#pragma once

// Text pages: the help and information texts shown in a window's multi-line
// text control. A page is a layout (one digit per line: how many line breaks
// follow the line, 0 for a single space) and its lines. The set-up may supply
// pages as override records (not active, group = page number, index 1 = the
// layout, index j + 1 = line j); the string table holds the others, found
// through the directory of group 800.

#include "core/strings/indexed_strings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace bandex {

// The longest assembled page; page 300, the longest, fits with room to spare.
constexpr std::size_t kPageTextLimit = 25000;

// Where a page comes from.
struct PageSource {
    int32_t page = 0;
    bool fromRecords = false;
    std::size_t anchor = 0; // records: position of the layout record in the store
    int32_t contentGroup = 0; // string table: group 800 + k
};

// The override records first (the first layout record whose lines are all in
// the store, before or after it, up to the page's neighbouring layout
// records), then the group-800 directory; nothing when neither holds the page.
std::optional<PageSource> FindPage(const IndexedStrings& strings, int32_t page);

// The page's text: each line followed by its layout digit's line breaks
// ("\r\n" each) or, for 0, one space. A missing line is empty. A layout
// character that is not a digit counts as 0, as every text that is not a
// number does. The text is cut to kPageTextLimit characters.
std::string AssemblePage(const IndexedStrings& strings, const PageSource& source);

} // namespace bandex
