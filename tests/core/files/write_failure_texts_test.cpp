// What the messages say when a file cannot be opened or written: the
// system's reason in words, and the file named by its whole path.

#include "core/files/answers_file_texts.h"
#include "core/files/file_error_text.h"
#include "core/files/work_file_texts.h"
#include "core/files/write_failure_texts.h"

#include <cctype>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

// The reasons the writers meet are checked where they meet them (a full
// disk, a file-size limit, a loop of links, a path through a file); the
// rest read as part of a sentence too.
TEST(FileErrorText, AnyOtherReasonIsTheSystemsOwnInTheMessagesLowerCase) {
    EXPECT_EQ(FileErrorText(EPERM), FileErrorText(EACCES));
    const std::string other = FileErrorText(EXDEV);
    ASSERT_FALSE(other.empty());
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(other[0]))) << other;
    EXPECT_NE(other.back(), '.');
}

// Every message of a write names the whole path, where the student or
// instructor chose the file, however deep or long: it is never cut.
TEST(WriteFailureTexts, EveryMessageNamesTheWholePathAndTheReason) {
    const std::string deep = "/home/ann/" + std::string(230, 'd') + "/Ann's gels";
    const struct {
        std::string message;
        std::string expected;
    } cases[] = {
        { PictureNotSavedMessage("/home/ann/lab/gel-3.png", "the disk is full"),
            "The picture could not be saved to \"/home/ann/lab/gel-3.png\": the disk is full.  A file "
            "already "
            "there is unchanged." },
        { PictureNotPrintedMessage("/home/ann/gel-3.pdf", "no permission"),
            "The picture could not be printed to \"/home/ann/gel-3.pdf\": no permission.  A file already "
            "there "
            "is unchanged." },
        { PictureNotPrintedMessage("", "the printer did not take it"),
            "The picture could not be printed: the printer did not take it." },
        { SetupNotSavedMessage("/etc/xdg/Bandex/bandex-setup.txt", "no permission"),
            "The set-up was not saved to \"/etc/xdg/Bandex/bandex-setup.txt\": no permission.  The set-up in "
            "use has not been changed, and Bandex will close now." },
        { SetupNotSavedMessage("", "there is no configuration folder to keep it in"),
            "The set-up was not saved: there is no configuration folder to keep it in.  The set-up in use "
            "has "
            "not been changed, and Bandex will close now." },
        { SaveFailedMessage(deep, "the file is too large for this account's limit"),
            "Your work could not be saved to \"" + deep
                + "\": the file is too large for this account's limit.  A file already there is unchanged." },
        { AnswersFileNotCreatedMessage("/home/tutor/marking/Answers", "no permission"),
            "The answers file \"/home/tutor/marking/Answers\" could not be created: no permission.  No map "
            "was "
            "written to it.  Save to Answers file asks for a file again." },
        { AnswersFileNotWrittenMessage(deep, "the disk is full"),
            "The map could not be added to the answers file \"" + deep
                + "\": the disk is full.  The maps written to it before are kept.  Save to Answers file asks "
                  "for a file again." },
    };
    for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

} // namespace
} // namespace bandex
