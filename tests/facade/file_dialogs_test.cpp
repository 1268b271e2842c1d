// The file dialogs hand the logic a path it can keep whole.

#include "support/test_application.h"

#include <gmock/gmock.h>

namespace bandex {
namespace {

using test_support::FacadeTest;
using FileDialogs = FacadeTest;

// The buffer holds 255 bytes of UTF-8: a path of fewer characters but more
// bytes is refused too, and the message counts in bytes.
TEST_F(FileDialogs, APathLongerThanTheFileNameBufferIsRefusedRatherThanCut) {
    std::string accented; // 128 characters, 256 bytes
    for (int i = 0; i < 128; ++i) accented += "é";
    for (const bool save : { false, true }) {
        for (const std::string& tooLong : { "/tmp/" + std::string(251, 'x'), accented }) {
            script.clearMessages();
            script.answerFile(tooLong);
            save ? AskSaveFile() : AskOpenFile();
            EXPECT_EQ(Shared().FileChosen, 0) << save;
            ASSERT_EQ(script.messages().size(), 1u) << save;
            EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
            EXPECT_THAT(script.messages()[0].text, ::testing::HasSubstr("longer than 255 bytes"));
        }

        const std::string longest = "/tmp/" + std::string(250, 'y');
        script.answerFile(longest);
        save ? AskSaveFile() : AskOpenFile();
        EXPECT_EQ(Shared().FileChosen, 1) << save;
        EXPECT_EQ(Shared().FileNameBuffer, longest) << save;
    }
}

} // namespace
} // namespace bandex
