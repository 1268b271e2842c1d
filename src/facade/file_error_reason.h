#pragma once

// Why a file operation failed, as a phrase for the program's messages.

#include <QFileDevice>
#include <string>

namespace bandex {

// Qt's own description of the failure, in the message's lower case, or the
// fallback when Qt gives none.
std::string FileErrorReason(const QFileDevice& file, const char* fallback);

} // namespace bandex
