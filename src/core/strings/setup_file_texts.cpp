/*
 * Reads texts of group 1042 from the set-up file table, filling "%1" and "%2". SetupFileMessage
 * passes the path and the detail as those two values.
 */
#include "core/strings/setup_file_texts.h"

#include "core/strings/aid_texts.h"
#include "core/strings/indexed_strings.h"

namespace bandex {

std::string SetupFileText(int32_t index, std::initializer_list<std::string_view> values) {
    return TableText(setup_file_text::kResource, setup_file_text::kGroup, index, values);
}

std::string SetupFileMessage(int32_t index, std::string_view path, std::string_view detail) {
    return SetupFileText(index, { path, detail });
}

} // namespace bandex
