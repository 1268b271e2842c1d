// The keys every desktop program has, typed into the workbench through the
// platform's key path: F1 for the instructions, Ctrl+Q to leave, Ctrl+S and
// Ctrl+O where saving is allowed, an Alt letter for every menu and every item,
// and Enter shown beside the items it reaches.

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
#include <optional>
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
    EXPECT_EQ(CommandsStarted(), std::vector<std::string> { "General help" });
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
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "Exit", "Exit", "Exit" }));
}

TEST_F(MainWindowKeys, CtrlSAndCtrlOWorkOnlyWhereStudentsMaySave) {
    // The short File menu: no saving, and the keys do nothing.
    Type(Qt::Key_S, Qt::ControlModifier);
    Type(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_TRUE(script.modalRuns().empty());
    EXPECT_TRUE(CommandsStarted().empty());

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
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "Save As", "Open" }));
    // Ctrl+Q there too.
    Type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitRequests, 1);
}

// An Alt letter: the character after the caption's "&", upper-cased; none without one.
std::optional<QChar> AltLetter(const QString& caption) {
    const qsizetype mark = caption.indexOf('&');
    if (mark < 0 || mark + 1 >= caption.size()) return std::nullopt;
    return caption.at(mark + 1).toUpper();
}

TEST_F(MainWindowKeys, EveryMenuAndEveryItemHasItsOwnAltLetterInEveryMode) {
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
        { "trial, the map shown",
            [](MainWindowKeys&) {
                Session().TrialMode = true;
                ArrangeAnswersMenu();
                EnterStage(Stage::MapShown);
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
            const std::optional<QChar> letter = AltLetter(title);
            ASSERT_TRUE(letter) << mode.name << ": " << title.toStdString() << " has no Alt letter";
            EXPECT_TRUE(letters.insert(*letter).second)
                << mode.name << ": " << title.toStdString() << " shares its letter";
        }
        // And every item shown in a menu, captions changed by the mode included.
        for (QAction* title : Bar()->actions()) {
            if (!title->isVisible() || !title->menu()) continue;
            std::vector<QMenu*> menus { title->menu() };
            for (QAction* item : title->menu()->actions())
                if (item->menu()) menus.push_back(item->menu());
            for (QMenu* menu : menus) {
                std::set<QChar> itemLetters;
                for (QAction* item : menu->actions()) {
                    if (!item->isVisible() || item->isSeparator()) continue;
                    const std::optional<QChar> letter = AltLetter(item->text());
                    ASSERT_TRUE(letter)
                        << mode.name << ": " << item->text().toStdString() << " has no Alt letter";
                    EXPECT_TRUE(itemLetters.insert(*letter).second)
                        << mode.name << ": " << item->text().toStdString() << " shares its letter";
                }
            }
        }
    }
}

// Enter loads the DNA and cuts out the fragment through the workbench's
// hidden OK button; the menu shows it beside those items without making it
// a shortcut of theirs, so Enter still answers every dialog.
TEST_F(MainWindowKeys, TheItemsThatEnterReachesShowEnter) {
    for (const char* name : { "LoadDNA1", "LoadDNA2", "Cutoutfragment1" }) {
        QAction* item = Item(name);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->text().endsWith("\tEnter")) << name << ": " << item->text().toStdString();
        EXPECT_TRUE(item->shortcut().isEmpty()) << name;
    }
    // A caption given at run time keeps the key shown.
    Shared().TextBuffer = "&Load DNA";
    SetMenuItem({ .item = menu::kLoadDna, .attribute = menu::MenuAttribute::Caption });
    EXPECT_EQ(Item("LoadDNA1")->text(), "&Load DNA\tEnter");
}

// Every time: File and Workbench share their letter with a hidden menu of
// the same title, which must not take every other press.
TEST_F(MainWindowKeys, AltAndTheLetterOpenTheMenu) {
    for (const auto& [key, title] : { std::pair { Qt::Key_P, "&Photo" }, std::pair { Qt::Key_H, "&Help" },
             std::pair { Qt::Key_W, "&Workbench" }, std::pair { Qt::Key_F, "&File" } })
        for (int time = 1; time <= 3; ++time) {
            Type(key, Qt::AltModifier);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << title << ", time " << time;
            EXPECT_EQ(menu->title(), title);
            EXPECT_TRUE(menu->isVisible());
            Type(Qt::Key_Escape);
            Type(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
}

} // namespace
} // namespace bandex
