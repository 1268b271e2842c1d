/*
 * Builds the messages for writes that failed; each adds the full stop after `reason` and, where a
 * file was the target, says that a file already there is unchanged.
 */
#include "core/files/write_failure_texts.h"

namespace bandex {

std::string QuotedPath(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

std::string PictureNotSavedMessage(std::string_view path, std::string_view reason) {
    return "The picture could not be saved to " + QuotedPath(path) + ": " + std::string(reason)
        + ".  A file already there is unchanged.";
}

std::string PictureNotPrintedMessage(std::string_view path, std::string_view reason) {
    // With no path the picture went to a printer, so there is no file to name or to leave
    // unchanged.
    if (path.empty()) return "The picture could not be printed: " + std::string(reason) + ".";
    return "The picture could not be printed to " + QuotedPath(path) + ": " + std::string(reason)
        + ".  A file already there is unchanged.";
}

std::string SetupNotSavedMessage(std::string_view path, std::string_view reason) {
    const std::string after
        = std::string(reason) + ".  The set-up in use has not been changed, and Bandex will close now.";
    if (path.empty()) return "The set-up was not saved: " + after;
    return "The set-up was not saved to " + QuotedPath(path) + ": " + after;
}

} // namespace bandex
