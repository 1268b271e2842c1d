#pragma once

#include <string_view>

namespace bandex {

// The text of a file under resources/, by its path relative to that folder
// (for example "strings/table.txt"); empty when there is no such file.
std::string_view EmbeddedResource(std::string_view name);

} // namespace bandex
