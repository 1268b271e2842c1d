#pragma once

// The program's message boxes of a string from the string table.

#include "core/types/shared_types.h"

#include <cstdint>

namespace bandex {

// Shows indexed string (group, index) in a message box of the given icon.
void ShowIndexedMessage(int32_t group, int32_t index, MessageIcon icon);

} // namespace bandex
