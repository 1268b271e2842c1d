/*
 * Trims blanks from the set-up record's text and withdraws the sizes window only when exactly "0"
 * remains.
 */
#include "core/sizes/sizes_offered.h"

namespace bandex {

bool SizesWindowOfferedBy(std::string_view recordText) {
    while (!recordText.empty() && recordText.front() == ' ') recordText.remove_prefix(1);
    while (!recordText.empty() && recordText.back() == ' ') recordText.remove_suffix(1);
    return recordText != "0";
}

} // namespace bandex
