// How a test answers modal windows, message boxes and file dialogs: the
// pattern every later scenario test follows.

#include "facade/facade_call.h"
#include "facade/message_text.h"
#include "support/test_application.h"

#include <gtest/gtest-spi.h>

namespace bandex {
namespace {

using test_support::FacadeTest;
using InteractionSeam = FacadeTest;

TEST_F(InteractionSeam, ButtonsEndAModalRunWithTheirNumbers) {
    struct Case {
        int32_t press;
        int32_t modalItem;
    };
    for (Case c : { Case { kOkButton, kOkButton }, Case { kCancelButton, kCancelButton },
             Case { kFourthButton, kFourthButton } }) {
        OpenWindow(window::kOpenSavedNotice, kOpenHidden);
        script.inWindow(window::kOpenSavedNotice).press(c.press);
        Shared().ModalItem = 0;
        FacadeCall(kRunModal, window::kOpenSavedNotice);
        EXPECT_EQ(Shared().ModalItem, c.modalItem);
        CloseWindow(window::kOpenSavedNotice);
    }
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> {
            window::kOpenSavedNotice, window::kOpenSavedNotice, window::kOpenSavedNotice }));
}

TEST_F(InteractionSeam, MessageBoxesAreRecordedWithTheirIcons) {
    Shared().TextBuffer = "Click on pipette and move it to an empty slot";
    FacadeCall(kShowNoticeMessage);
    Shared().TextBuffer = "Can't cut out marker DNA";
    FacadeCall(kShowErrorMessage);
    Shared().TextBuffer = "Please be sure that the password is not lost";
    FacadeCall(kShowWarningMessage);
    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(script.messages()[1].icon, MessageIcon::Error);
    EXPECT_EQ(script.messages()[2].icon, MessageIcon::Warning);
    EXPECT_EQ(script.messages()[2].text, "Please be sure that the password is not lost");
}

TEST_F(InteractionSeam, ModeThreeRunsModallyAndReleasesTheWindow) {
    script.inWindow(window::kQuitConfirm).press(kOkButton);
    FacadeCall(kOpenWindow, window::kQuitConfirm, 0, 0, 3);
    EXPECT_FALSE(WindowExists(window::kQuitConfirm));
}

TEST_F(InteractionSeam, AnUnansweredModalFailsClearlyInsteadOfBlocking) {
    OpenWindow(window::kQuitConfirm, kOpenHidden);
    RunModal(window::kQuitConfirm);
    EXPECT_EQ(Shared().ModalItem, kCancelButton);
    auto failures = script.takeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "window 221 ran modally with no scripted answer");
    CloseWindow(221);
}

TEST_F(InteractionSeam, AnAnswerForAnotherWindowFails) {
    script.inWindow(window::kOpenSavedNotice).press(kOkButton);
    OpenWindow(window::kQuitConfirm, kOpenHidden);
    RunModal(window::kQuitConfirm);
    auto failures = script.takeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "expected window 405 to run modally, but window 221 did");
    CloseWindow(221);
}

// A window a test opens is the test's to close: the fixture's teardown fails
// the test otherwise, naming what was left.
TEST_F(InteractionSeam, AWindowLeftOpenFailsTheTestNamingIt) {
    OpenWindow(221, 0);
    OpenWindow(405, 0);
    EXPECT_NONFATAL_FAILURE(TearDown(), "the test left window(s) 221, 405 open");
    EXPECT_FALSE(WindowExists(221));
    SetUp(); // a fresh start for the real teardown, which finds nothing left
    EXPECT_TRUE(WindowsLeftOpen().empty());
}

// The message box shows a long path whole, wrapped: its text gets invisible
// places to break after each "/" and inside any run still too long, and
// loses nothing; an accent stays with its letter and a surrogate pair whole.
TEST(MessageText, ALongPathMayBreakEverywhereItIsTooLongAndLosesNothing) {
    const QChar kBreak(0x200B);
    const std::string accent = "e\xCC\x81"; // e and a combining acute accent
    const std::string clef = "\xF0\x9D\x84\x9E"; // a character beyond 16 bits: a surrogate pair
    std::string deep = "/home/ann/";
    for (int i = 0; i < 30; ++i) deep += "d" + accent + clef;
    const std::string message = "Your work could not be saved to \"" + deep + std::string(100, 'x')
        + "/Ann's gels\": the disk is full.";
    const QString shown = WrappableMessageText(message);
    EXPECT_EQ(QString(shown).remove(kBreak).toStdString(), message);
    // A "/" ends a run, but not one before a space or at the end.
    EXPECT_TRUE(shown.contains(QStringLiteral("/%1home/%1ann/%1").arg(kBreak)));
    EXPECT_EQ(WrappableMessageText("and/ or /"), QString("and/ or /"));
    int run = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c == kBreak) {
            ASSERT_GT(i, 0);
            EXPECT_FALSE(shown[i - 1].isHighSurrogate()) << "at " << i;
            EXPECT_FALSE(i + 1 < shown.size() && shown[i + 1].isMark()) << "at " << i;
        }
        run = c == kBreak || c.isSpace() ? 0 : run + 1;
        // A letter, its accent and a pair of surrogates may stretch a run by a little.
        EXPECT_LE(run, kLongestUnbrokenRun + 3) << "at " << i;
    }
}

} // namespace
} // namespace bandex
