/*
 * Fetches the hand-in texts from their own resource and group through the shared table lookup.
 */
#include "core/handin/hand_in_texts.h"

#include "core/strings/aid_texts.h"

namespace bandex {

std::string HandInText(int32_t index, std::initializer_list<std::string_view> values) {
    return TableText(hand_in_text::kResource, hand_in_text::kGroup, index, values);
}

} // namespace bandex
