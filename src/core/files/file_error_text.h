#pragma once

// Why a file could not be opened, read or written, from the system's error
// number, in the words of the program's messages: a lower-case phrase
// without a full stop ("the disk is full", "no permission").

#include <string>

namespace bandex {

std::string FileErrorText(int errorNumber);

} // namespace bandex
