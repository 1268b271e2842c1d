/*
 * Looks up texts in embedded string tables by (group, index) and fills their "%1".."%9" marks with
 * given values. Each resource is parsed on its first lookup into a cache shared by every caller
 * and guarded by a mutex. AidText goes through the same lookup for the aid-texts table.
 */
#include "core/strings/aid_texts.h"

#include "core/strings/string_table.h"
#include "embedded_resource.h"

#include <map>
#include <mutex>
#include <vector>

namespace bandex {

std::string TableText(
    std::string_view resource, int32_t group, int32_t index, std::initializer_list<std::string_view> values) {
    // The tables are few and immutable, each parsed the first time it is read.
    static std::mutex guard;
    static std::map<std::string, ParsedStringTable, std::less<>> tables;
    const ParsedStringTable* table = nullptr;
    {
        const std::lock_guard<std::mutex> lock(guard);
        auto found = tables.find(resource);
        if (found == tables.end())
            found = tables.emplace(std::string(resource), ParseStringTable(EmbeddedResource(resource))).first;
        // The pointer stays valid after the lock is released, because std::map never moves its
        // nodes on insert and nothing erases from this map.
        table = &found->second;
    }
    const int32_t position = FindEntryIn(table->entries, group, index);
    // Positions count from 1, so 0 means the key is absent and the text is empty.
    if (position <= 0) return {};
    return FillIn(table->entries[static_cast<std::size_t>(position - 1)].text, values);
}

std::string AidText(int32_t group, int32_t index) {
    return TableText(kAidTextsResource, group, index);
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> given(values);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit follows a mark, so "%12" is "%1" then "2". With the values {"3"}, "%1 of
        // %2" becomes "3 of %2".
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9'
            && static_cast<std::size_t>(next - '1') < given.size()) {
            filled += given[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace bandex
