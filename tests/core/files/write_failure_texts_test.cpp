// What the messages say when a file cannot be opened or written: the
// system's reason in words, and the file named within a message's 255 bytes
// with the reason kept whole.

#include "core/files/file_error_text.h"
#include "core/files/write_failure_texts.h"

#include <cctype>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

// Plain GoogleTest, without the mocking library's matchers, so that the
// core's tests build wherever GoogleTest alone is.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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

TEST(WriteFailureTexts, PicturesAndPrintsNameTheFileAndTheReason) {
    EXPECT_EQ(PictureNotSavedMessage("/home/ann/lab/gel-3.png", "the disk is full"),
        "The picture could not be saved to \"gel-3.png\": the disk is full.  A file already there is "
        "unchanged.");
    EXPECT_EQ(PictureNotPrintedMessage("/home/ann/gel-3.pdf", "no permission"),
        "The picture could not be printed to \"gel-3.pdf\": no permission.  A file already there is "
        "unchanged.");
    EXPECT_EQ(PictureNotPrintedMessage("", "the printer did not take it"),
        "The picture could not be printed: the printer did not take it.");
}

TEST(WriteFailureTexts, TheSetUpMessageKeepsItsReasonWhateverThePath) {
    EXPECT_EQ(SetupNotSavedMessage("/etc/xdg/Bandex/bandex-setup.txt", "no permission"),
        "The set-up was not saved to \"/etc/xdg/Bandex/bandex-setup.txt\": no permission.  The set-up in "
        "use has not been changed, and Bandex will close now.");
    EXPECT_EQ(SetupNotSavedMessage("", "there is no configuration folder to keep it in"),
        "The set-up was not saved: there is no configuration folder to keep it in.  The set-up in use has "
        "not been changed, and Bandex will close now.");

    // A path as long as a file name buffer holds, in letters of two bytes too.
    for (const std::string& folder : { std::string(230, 'd'), [] {
                                          std::string accented;
                                          for (int i = 0; i < 115; ++i) accented += "é";
                                          return accented;
                                      }() }) {
        const std::string path = "/home/" + folder + "/bandex-setup.txt";
        const std::string message = SetupNotSavedMessage(path, "the disk is full");
        EXPECT_LE(message.size(), 255u);
        EXPECT_NE(message.find("/home/"), std::string::npos) << message;
        EXPECT_NE(message.find(".../bandex-setup.txt\": the disk is full."), std::string::npos) << message;
        EXPECT_TRUE(EndsWith(message, "Bandex will close now.")) << message;
    }
}

TEST(WriteFailureTexts, APathLosesItsMiddleNeverHalfALetter) {
    EXPECT_EQ(PathForMessage("/a/b/file", 20), "/a/b/file");
    EXPECT_EQ(PathForMessage("/" + std::string(40, 'x') + "/file", 20), "/xxxxxxxxxxx.../file");
    const std::string cut = PathForMessage("/ééééééééééééééééé/file", 20);
    EXPECT_LE(cut.size(), 20u);
    EXPECT_TRUE(EndsWith(cut, ".../file")) << cut;
    EXPECT_EQ((cut.size() - std::string(".../file").size()) % 2, 1u) << "the slash and whole letters";
}

} // namespace
} // namespace bandex
