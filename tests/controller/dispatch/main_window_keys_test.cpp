// The keys every desktop program has, typed into the workbench through the
// platform's key path: F1 for the instructions, Ctrl+Q to leave, Ctrl+S and
// Ctrl+O where saving is allowed, and an Alt letter for every menu.

#include "controller/bench/command_stages_apply.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/map/trial_commands.h"
#include "controller/setup/parameters.h"
#include "core/numbers/parameters.h"
#include "support/controller_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <set>

namespace bandex {
namespace {

class MainWindowKeys : public test_support::ControllerTest {
public:
    void Type(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        KeyToWindow(MainWindow().widget, qtKey, modifiers);
    }

    // Sets (1041, i) as the instructor's set-up does and reads the set-up again.
    void SetParameter(int32_t i, const char* value) {
        Shared().TextBuffer = value;
        SetIndexedString(parameter::kGroup, i, 1);
        ReadParametersAtStart();
    }

    QMenuBar* Bar() { return qobject_cast<QMainWindow*>(MainWindow().widget.data())->menuBar(); }

    // The menu titles the student sees now.
    std::vector<QString> VisibleTitles() {
        std::vector<QString> titles;
        for (QAction* action : Bar()->actions())
            if (action->isVisible()) titles.push_back(action->text());
        return titles;
    }
};

TEST_F(MainWindowKeys, F1OpensTheInstructions) {
    script.inWindow(window::kHelp).press(kOkButton);
    Type(Qt::Key_F1);
    EXPECT_EQ(script.modalRuns(), std::vector<int32_t> { window::kHelp });
    EXPECT_EQ(RulesStarted(), std::vector<Rule> { Rule::GeneralHelp });
}

TEST_F(MainWindowKeys, CtrlQLeavesAsExitDoesAskingFirstWhenWorkIsUnsaved) {
    // Unsaved work: the question, answered "No, don't quit".
    Session().UnsavedWork = true;
    script.inWindow(window::kQuitConfirm).press(kCancelButton);
    Type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(script.modalRuns(), std::vector<int32_t> { window::kQuitConfirm });
    EXPECT_EQ(quitRequests, 0);
    // "Yes, quit".
    script.inWindow(window::kQuitConfirm).press(kOkButton);
    Type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitRequests, 1);
    CloseWindow(window::kQuitConfirm); // the program ended with its question on the screen
    // Nothing unsaved: straight out.
    Session().UnsavedWork = false;
    Type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitRequests, 2);
    EXPECT_EQ(script.modalRuns().size(), 2u);
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::Exit, Rule::Exit, Rule::Exit }));
}

TEST_F(MainWindowKeys, CtrlSAndCtrlOWorkOnlyWhereStudentsMaySave) {
    // The short File menu: no saving, and the keys do nothing.
    Type(Qt::Key_S, Qt::ControlModifier);
    Type(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_TRUE(script.modalRuns().empty());
    EXPECT_TRUE(RulesStarted().empty());

    // Where the instructor lets students save: Save As... and Open...
    SetParameter(parameter::kStudentsMaySave, "1");
    script.answerFile(std::nullopt);
    Type(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(script.fileDialogs().size(), 1u);
    EXPECT_TRUE(script.fileDialogs()[0].save);
    script.answerFile(std::nullopt);
    Type(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(script.fileDialogs().size(), 2u);
    EXPECT_FALSE(script.fileDialogs()[1].save);
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::SaveAs, Rule::OpenWorkFile }));
    // Ctrl+Q there too.
    Type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(MainWindowKeys, EveryMenuTitleHasItsOwnAltLetterInEveryMode) {
    struct Mode {
        const char* name;
        std::function<void(MainWindowKeys&)> enter;
    };
    const std::vector<Mode> modes {
        { "student", [](MainWindowKeys&) {} },
        { "students may save", [](MainWindowKeys& t) { t.SetParameter(parameter::kStudentsMaySave, "1"); } },
        { "no trial", [](MainWindowKeys& t) { t.SetParameter(9, "1"); } },
        { "no fragments", [](MainWindowKeys& t) { t.SetParameter(5, "1"); } },
        { "show answers",
            [](MainWindowKeys& t) {
                t.SetParameter(7, "1");
                ArrangeAnswersMenu();
            } },
        { "trial",
            [](MainWindowKeys&) {
                Session().TrialMode = true;
                ArrangeAnswersMenu();
            } },
        { "teacher answers", [](MainWindowKeys&) { EnterStage(Stage::TeacherMode); } },
    };
    for (const Mode& mode : modes) {
        StartProgram();
        InstallMainWindowHandlers();
        ReadParametersAtStart();
        MainWindow().widget->show();
        mode.enter(*this);
        std::set<QChar> letters;
        const std::vector<QString> titles = VisibleTitles();
        EXPECT_GE(titles.size(), 2u) << mode.name;
        for (const QString& title : titles) {
            const qsizetype amp = title.indexOf('&');
            ASSERT_GE(amp, 0) << mode.name << ": " << title.toStdString() << " has no Alt letter";
            ASSERT_LT(amp + 1, title.size());
            EXPECT_TRUE(letters.insert(title.at(amp + 1).toUpper()).second)
                << mode.name << ": " << title.toStdString() << " shares its letter";
        }
    }
}

TEST_F(MainWindowKeys, AltAndTheLetterOpenTheMenu) {
    for (const auto& [key, title] : { std::pair { Qt::Key_P, "&Photo" }, std::pair { Qt::Key_H, "&Help" },
             std::pair { Qt::Key_W, "&Workbench" } }) {
        Type(key, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << title;
        EXPECT_EQ(menu->title(), title);
        Type(Qt::Key_Escape);
        Type(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

} // namespace
} // namespace bandex
