#pragma once

// The text of a message box as it is shown. A message that names a path
// (the messages of a failed write name the whole path) holds runs of
// characters without a space that may be wider than the box, which would
// cut them off at its edge: the text gets places where a line may break
// instead, invisible ones, so that a long path wraps and is read whole.

#include <QString>
#include <string>

namespace bandex {

// The text with a zero-width space after each "/" of a run without spaces,
// and inside a run still longer than kLongestUnbrokenRun characters, never
// between a character and its accent nor inside a pair of surrogates.
inline constexpr int kLongestUnbrokenRun = 40;
QString WrappableMessageText(const std::string& text);

} // namespace bandex
