// Text pages shown in windows: the Help window and pages written into a
// window's text control.

#include "controller/commands.h"
#include "support/controller_fixture.h"

#include <QPlainTextEdit>

namespace bandex {
namespace {

using PageWindowTest = testing::ControllerTest;

// Returns the control's text when it is a QPlainTextEdit and "<no memo>" otherwise, so a missing
// or different control fails the comparison instead of dereferencing null.
std::string MemoOf(QWidget* widget) {
    auto* memo = qobject_cast<QPlainTextEdit*>(widget);
    return memo ? memo->toPlainText().toStdString() : "<no memo>";
}

TEST_F(PageWindowTest, HelpGeneralShowsTheInstructionsPage) {
    std::string shown;
    // The text must be read inside the action, while window 901 is still open: pressing 1000
    // closes it, as the last check confirms.
    script.inWindow(901).act([&](FacadeWindow&) { shown = MemoOf(Control(901, 41)); }).press(1000);
    Choose("UsingWindows1");
    // rfind with position 0 matches only at the start, so this checks that the page begins with
    // this text.
    EXPECT_EQ(shown.rfind("THE BANDEX PROGRAM\n\nBandex is a workbench", 0), 0u);
    // Line breaks in the shown page are plain newlines, with no carriage returns left in.
    EXPECT_EQ(shown.find('\r'), std::string::npos);
    EXPECT_FALSE(WindowExists(901));
}

TEST_F(PageWindowTest, APageOfTheSetUpIsShownTheNextTimeThePageIsShown) {
    OpenWindow(901, 0);
    ShowPage(901, 41, 300);
    EXPECT_NE(MemoOf(Control(901, 41)).find("THE BANDEX PROGRAM"), std::string::npos);
    EXPECT_TRUE(Control(901, 41)->isVisibleTo(Control(901, 41)->window()));

    Strings().overrides.push_back({ 300, 1, false, false, "01" });
    Strings().overrides.push_back({ 300, 2, false, false, "Ask your" });
    Strings().overrides.push_back({ 300, 3, false, false, "instructor." });
    ShowPage(901, 41, 300);
    EXPECT_EQ(MemoOf(Control(901, 41)), "Ask your instructor.\n");
    CloseWindow(901);
}

TEST_F(PageWindowTest, APageFoundNowhereLeavesTheTextAsItWas) {
    OpenWindow(798, 0);
    ShowPage(798, 41, 799);
    // The text of page 799 is kept so the later show of an unfound page can be compared against
    // it.
    const std::string before = MemoOf(Control(798, 41));
    EXPECT_EQ(before.rfind("PLEASE NOTE", 0), 0u);
    ShowPage(798, 41, 302);
    EXPECT_EQ(MemoOf(Control(798, 41)), before);
    CloseWindow(798);
}

} // namespace
} // namespace bandex
