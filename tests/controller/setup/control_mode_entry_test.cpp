// The instructor's entry: Alt held while the welcome window's small picture
// is clicked, F2 on the welcome window (which no window manager takes for
// itself), and "bandex setup" at start, through the windowing system's own
// event path.

#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/startup/startup.h"
#include "core/identity/password_entry.h"
#include "setup_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bandex {
namespace {

using test_support::SetupTest;

constexpr int32_t kSmallPicture = control::welcome::kControlModePicture;

class ControlModeEntryTest : public SetupTest {
protected:
    // The windows run modally since the first `from` runs.
    std::vector<int32_t> RunsSince(std::size_t from) {
        const std::vector<int32_t> runs = script.modalRuns();
        return { runs.begin() + static_cast<std::ptrdiff_t>(std::min(from, runs.size())), runs.end() };
    }

    void TearDown() override {
        // The platform remembers the keys of the last event: let go of Alt.
        if (QWindow* handle = MainWindow().widget->windowHandle()) QTest::mouseMove(handle, QPoint(5, 5));
        SetupTest::TearDown();
    }
};

TEST_F(ControlModeEntryTest, AltAndAClickOnTheSmallPictureOpenTheSetUpOfANewProgram) {
    script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
        ClickWithKeys(window, kSmallPicture, Qt::AltModifier);
    });
    script.inWindow(window::kControlMode).press(kCancelButton); // "Quit"
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kWelcome, window::kControlMode }));
    EXPECT_EQ(RequestedExitStatus(), 0);
}

TEST_F(ControlModeEntryTest, WithoutAltTheSmallPictureOnlyEndsTheWelcome) {
    UseSetupStore(StoreFor("tutor"));
    StartAsFarAsTheWelcomeWindow();
    script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
        ClickWithKeys(window, kSmallPicture, Qt::NoModifier);
    });
    WelcomeWindow();
    EXPECT_EQ(script.modalRuns(), std::vector<int32_t> { window::kWelcome });
    EXPECT_FALSE(Session().AnswerStep);
}

TEST_F(ControlModeEntryTest, ASetUpProgramAsksForItsPasswordFirst) {
    UseSetupStore(StoreFor("tutor"));
    StartAsFarAsTheWelcomeWindow();
    std::string typedShows;
    script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
        ClickWithKeys(window, kSmallPicture, Qt::AltModifier);
    });
    // Typed at the keyboard: the field has the focus, and Enter is OK.
    script.inWindow(window::kPasswordEntry).act([&](FacadeWindow& window) {
        for (int key :
            { Qt::Key_T, Qt::Key_U, Qt::Key_T, Qt::Key_O, Qt::Key_X, Qt::Key_Backspace, Qt::Key_R })
            KeyToWindow(window.widget, key);
        typedShows = FieldText(window.number, control::password_entry::kPassword);
        KeyToWindow(window.widget, Qt::Key_Return);
    });
    script.inWindow(window::kControlMode).press(control::control_mode::kAnswers);
    WelcomeWindow();
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kWelcome, window::kPasswordEntry, window::kControlMode }));
    EXPECT_EQ(typedShows, "\u00A5\u00A5\u00A5\u00A5\u00A5");
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_EQ(WindowsLeftOpen(), std::vector<int32_t> {});
}

TEST_F(ControlModeEntryTest, AWrongPasswordEndsTheProgram) {
    UseSetupStore(StoreFor("tutor"));
    StartAsFarAsTheWelcomeWindow();
    script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
        ClickWithKeys(window, kSmallPicture, Qt::AltModifier);
    });
    script.inWindow(window::kPasswordEntry)
        .type(control::password_entry::kPassword, "tutoR")
        .press(kOkButton);
    EXPECT_TRUE(RunsToQuit([] { WelcomeWindow(); }));
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kWelcome, window::kPasswordEntry }));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_FALSE(Session().AnswerStep);
}

TEST_F(ControlModeEntryTest, APasswordOfSeventeenCharactersIsRefusedAndMayBeTypedAgain) {
    UseSetupStore(StoreFor("0123456789abcdef"));
    StartAsFarAsTheWelcomeWindow();
    script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
        ClickWithKeys(window, kSmallPicture, Qt::AltModifier);
    });
    script.inWindow(window::kPasswordEntry)
        .type(control::password_entry::kPassword, "0123456789abcdefg")
        .press(kOkButton);
    script.inWindow(window::kPasswordEntry)
        .type(control::password_entry::kPassword, "0123456789abcdef")
        .press(kOkButton);
    script.inWindow(window::kControlMode).press(control::control_mode::kAnswers);
    WelcomeWindow();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, kPasswordTooLongMessage);
    EXPECT_TRUE(Session().AnswerStep);
}

// On a computer whose set-up the lab has locked the instructor still reaches
// the answers with the lab's password, but the set-up is changed only in the
// lab's file, for every computer at once: Go on and Reset say where it is.
TEST_F(ControlModeEntryTest, OnAComputerTheLabHasLockedResetSaysWhereTheSetUpLives) {
    namespace mode = control::control_mode;
    const std::string lock = "S1041/13/1\n";
    const struct {
        const char* name;
        std::string labText;
        const char* password; // typed into window 299; none: not asked
        int32_t button;
        bool answers; // teacher answers mode starts; otherwise the message, and the program ends
    } cases[] = {
        { "Reset", StoreFor("tutor") + lock, "tutor", mode::kReset, false },
        { "Answers", StoreFor("tutor") + lock, "tutor", mode::kAnswers, true },
        { "Go on, never set up", lock, nullptr, kOkButton, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAgain();
        script.clearMessages();
        const std::string lab = LabFile();
        QDir().mkpath(QFileInfo(QString::fromStdString(lab)).path());
        std::ofstream(lab, std::ios::binary) << c.labText;
        // A student's own set-up, and one named with --setup, count for nothing.
        QDir().mkpath(QFileInfo(QString::fromStdString(UserStorePath())).path());
        std::ofstream(UserStorePath(), std::ios::binary) << StoreFor("mine");
        UseSetupStore(StoreFor("mine too"));
        script.clearMessages();
        StartAsFarAsTheWelcomeWindow();
        script.clearMessages(); // the note that --setup is not used
        script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
            ClickWithKeys(window, kSmallPicture, Qt::AltModifier);
        });
        if (c.password)
            script.inWindow(window::kPasswordEntry)
                .type(control::password_entry::kPassword, c.password)
                .press(kOkButton);
        script.inWindow(window::kControlMode).press(c.button);
        const bool ended = RunsToQuit([] { WelcomeWindow(); });
        EXPECT_EQ(Session().AnswerStep, c.answers);
        EXPECT_EQ(ended, !c.answers);
        if (c.answers) {
            EXPECT_TRUE(script.messages().empty());
        } else {
            EXPECT_EQ(RequestedExitStatus(), 0);
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_EQ(script.messages()[0].icon, MessageIcon::Information);
            EXPECT_EQ(script.messages()[0].text,
                "The set-up of this computer is the lab's: " + lab
                    + ".  It cannot be changed here: change that file, for every computer of the lab.");
        }
        // No password was asked for a new one, and no file changed.
        for (int32_t run : script.modalRuns()) EXPECT_NE(run, window::kPasswordDialog);
        EXPECT_EQ(FileText(lab), c.labText);
        EXPECT_EQ(FileText(UserStorePath()), StoreFor("mine"));
        quitRequests = 0;
    }
}

TEST_F(ControlModeEntryTest, F2OnTheWelcomeWindowOpensTheSetUpAsAltAndAClickDo) {
    // A program never set up: straight to the set-up.
    script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
        KeyToWindow(window.widget, Qt::Key_F2);
    });
    script.inWindow(window::kControlMode).press(kCancelButton); // "Quit"
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(RunsSince(0), (std::vector<int32_t> { window::kWelcome, window::kControlMode }));

    // A set-up program asks for its password first.
    StartAgain();
    const std::size_t runs = script.modalRuns().size();
    UseSetupStore(StoreFor("tutor"));
    StartAsFarAsTheWelcomeWindow();
    script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
        KeyToWindow(window.widget, Qt::Key_F2);
    });
    script.inWindow(window::kPasswordEntry)
        .type(control::password_entry::kPassword, "tutor")
        .press(kOkButton);
    script.inWindow(window::kControlMode).press(control::control_mode::kAnswers);
    WelcomeWindow();
    EXPECT_EQ(RunsSince(runs),
        (std::vector<int32_t> { window::kWelcome, window::kPasswordEntry, window::kControlMode }));
    EXPECT_TRUE(Session().AnswerStep);
}

TEST_F(ControlModeEntryTest, StartedForTheSetUpTheProgramGoesThereInsteadOfTheWelcome) {
    AskForSetUpAtStart(true);
    script.inWindow(window::kControlMode).press(kCancelButton);
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(RunsSince(0), std::vector<int32_t> { window::kControlMode });

    // The password still guards a program that was set up; a wrong one ends it.
    StartAgain();
    std::size_t runs = script.modalRuns().size();
    AskForSetUpAtStart(true);
    UseSetupStore(StoreFor("tutor"));
    script.inWindow(window::kPasswordEntry)
        .type(control::password_entry::kPassword, "tutoR")
        .press(kOkButton);
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(RunsSince(runs), std::vector<int32_t> { window::kPasswordEntry });
    EXPECT_FALSE(Session().AnswerStep);

    // The right one leads to the control-mode choice, and "Answers" on to
    // teacher answers mode.
    StartAgain();
    runs = script.modalRuns().size();
    AskForSetUpAtStart(true);
    UseSetupStore(StoreFor("tutor"));
    script.inWindow(window::kPasswordEntry)
        .type(control::password_entry::kPassword, "tutor")
        .press(kOkButton);
    script.inWindow(window::kControlMode).press(control::control_mode::kAnswers);
    script.inWindow(window::kAnswersStudent).press(kCancelButton); // "Quit" in the student entry
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(RunsSince(runs),
        (std::vector<int32_t> { window::kPasswordEntry, window::kControlMode, window::kAnswersStudent }));

    // The program's state put back as at load starts at the welcome window again.
    StartAgain();
    runs = script.modalRuns().size();
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).press(kCancelButton);
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(RunsSince(runs), (std::vector<int32_t> { window::kWelcome, window::kOpening }));
}

} // namespace
} // namespace bandex
