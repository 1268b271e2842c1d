#pragma once

// Whether the instructor's set-up offers the sizes window. The choice is a
// set-up record of its own, outside the checksummed values, so a set-up
// written before it existed stays valid; without the record it is offered.

#include <string_view>

namespace bandex {

// Off only for a record that reads as the number 0 ("0", blanks around it
// allowed); no record, "1" or any other text leaves the window offered.
bool SizesWindowOfferedBy(std::string_view recordText);

} // namespace bandex
