#include "core/files/answers_file_texts.h"

#include "core/files/work_file_texts.h"
#include "core/strings/short_text.h"

namespace bandex {

std::string AnswersFileNotCreatedMessage(std::string_view path, std::string_view reason) {
    return CutToShortString("The answers file \"" + FileNameForMessage(path) + "\" could not be created: "
        + std::string(reason) + ".  No map was written to it.  Save to Answers file asks for a file again.");
}

std::string AnswersFileNotWrittenMessage(std::string_view path, std::string_view reason) {
    return CutToShortString("The map could not be added to the answers file \"" + FileNameForMessage(path)
        + "\": " + std::string(reason)
        + ".  The maps written to it before are kept.  Save to Answers file asks for a file again.");
}

} // namespace bandex
