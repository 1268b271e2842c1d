#include "core/strings/setup_file_texts.h"

#include "core/strings/aid_texts.h"
#include "core/strings/indexed_strings.h"
#include "core/strings/string_table.h"
#include "embedded_resource.h"

namespace bandex {

std::string SetupFileText(int32_t index, std::initializer_list<std::string_view> values) {
    static const ParsedStringTable table = ParseStringTable(EmbeddedResource(setup_file_text::kResource));
    const int32_t position = FindEntryIn(table.entries, setup_file_text::kGroup, index);
    if (position <= 0) return {};
    return FillIn(table.entries[static_cast<std::size_t>(position - 1)].text, values);
}

std::string SetupFileMessage(int32_t index, std::string_view path, std::string_view detail) {
    return SetupFileText(index, { path, detail });
}

} // namespace bandex
