/*
 * Builds the two messages shown when an answers file cannot be created or a map cannot be appended
 * to it, naming the file through QuotedPath and adding the system's reason.
 */
#include "core/files/answers_file_texts.h"

#include "core/files/write_failure_texts.h"

namespace bandex {

std::string AnswersFileNotCreatedMessage(std::string_view path, std::string_view reason) {
    return "The answers file " + QuotedPath(path) + " could not be created: " + std::string(reason)
        + ".  No map was written to it.  Save to Answers file asks for a file again.";
}

std::string AnswersFileNotWrittenMessage(std::string_view path, std::string_view reason) {
    return "The map could not be added to the answers file " + QuotedPath(path) + ": " + std::string(reason)
        + ".  The maps written to it before are kept.  Save to Answers file asks for a file again.";
}

} // namespace bandex
