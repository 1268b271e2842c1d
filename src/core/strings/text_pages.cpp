#include "core/strings/text_pages.h"

#include "core/strings/number_text.h"

namespace bandex {
namespace {

constexpr int32_t kPageDirectoryGroup = 800;

bool IsPageRecord(const StringOverride& record, int32_t page, int32_t index) {
    return !record.active && record.group == page && record.index == index;
}

// A line of a page supplied by the set-up. The lines belonging to a layout
// record are those between the page's previous layout record and its next
// one, so that a page supplied twice reads its own lines only; within that
// stretch a line after the layout wins, else the nearest one before it (an
// edited store may hold a page's lines ahead of its layout). Index 1 is the
// layout itself.
const StringOverride* PageRecord(
    const IndexedStrings& strings, std::size_t anchor, int32_t page, int32_t index) {
    if (index == 1) return &strings.overrides[anchor];
    for (std::size_t i = anchor + 1; i < strings.overrides.size(); ++i) {
        const StringOverride& record = strings.overrides[i];
        if (IsPageRecord(record, page, 1)) break;
        if (IsPageRecord(record, page, index)) return &record;
    }
    for (std::size_t i = anchor; i-- > 0;) {
        const StringOverride& record = strings.overrides[i];
        if (IsPageRecord(record, page, 1)) break;
        if (IsPageRecord(record, page, index)) return &record;
    }
    return nullptr;
}

bool PageComplete(const IndexedStrings& strings, std::size_t anchor, int32_t page, std::size_t lineCount) {
    for (std::size_t j = 2; j <= lineCount + 1; ++j)
        if (!PageRecord(strings, anchor, page, static_cast<int32_t>(j))) return false;
    return true;
}

std::string PageText(const IndexedStrings& strings, const PageSource& source, int32_t index) {
    if (source.fromRecords) {
        const StringOverride* record = PageRecord(strings, source.anchor, source.page, index);
        return record ? record->text : std::string();
    }
    return FetchIndexedString(strings, source.contentGroup, index, nullptr);
}

} // namespace

std::optional<PageSource> FindPage(const IndexedStrings& strings, int32_t page) {
    for (std::size_t i = 0; i < strings.overrides.size(); ++i) {
        const StringOverride& record = strings.overrides[i];
        if (!IsPageRecord(record, page, 1)) continue;
        if (PageComplete(strings, i, page, record.text.size()))
            return PageSource { .page = page, .fromRecords = true, .anchor = i };
    }
    for (int32_t k = 1;; ++k) {
        std::optional<int32_t> listed
            = ParseWholeNumber(FetchIndexedString(strings, kPageDirectoryGroup, k, nullptr));
        if (!listed) return std::nullopt;
        if (*listed == page) return PageSource { .page = page, .contentGroup = kPageDirectoryGroup + k };
    }
}

std::string AssemblePage(const IndexedStrings& strings, const PageSource& source) {
    const std::string layout = PageText(strings, source, 1);
    std::string text;
    for (std::size_t j = 1; j <= layout.size() && text.size() < kPageTextLimit; ++j) {
        text += PageText(strings, source, static_cast<int32_t>(j + 1));
        const char digit = layout[j - 1];
        const int breaks = digit >= '1' && digit <= '9' ? digit - '0' : 0;
        if (breaks == 0) text += ' ';
        for (int b = 0; b < breaks; ++b) text += "\r\n";
    }
    if (text.size() > kPageTextLimit) text.resize(kPageTextLimit);
    return text;
}

} // namespace bandex
