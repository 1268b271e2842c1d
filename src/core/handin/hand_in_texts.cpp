#include "core/handin/hand_in_texts.h"

#include "core/strings/aid_texts.h"
#include "core/strings/string_table.h"
#include "embedded_resource.h"

namespace bandex {

std::string HandInText(int32_t index, std::initializer_list<std::string_view> values) {
    static const ParsedStringTable table = ParseStringTable(EmbeddedResource(hand_in_text::kResource));
    const int32_t position = FindEntryIn(table.entries, hand_in_text::kGroup, index);
    if (position <= 0) return {};
    return FillIn(table.entries[static_cast<std::size_t>(position - 1)].text, values);
}

} // namespace bandex
