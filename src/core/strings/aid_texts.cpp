#include "core/strings/aid_texts.h"

#include "core/strings/string_table.h"
#include "embedded_resource.h"

#include <vector>

namespace bandex {

std::string AidText(int32_t group, int32_t index) {
    static const ParsedStringTable table = ParseStringTable(EmbeddedResource(kAidTextsResource));
    const int32_t position = FindEntryIn(table.entries, group, index);
    return position > 0 ? table.entries[static_cast<std::size_t>(position - 1)].text : std::string();
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> given(values);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
