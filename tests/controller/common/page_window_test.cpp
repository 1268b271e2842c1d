// Text pages shown in windows: the Help window and pages written into a
// window's text control.

#include "controller/common/text_page_commands.h"
#include "support/controller_fixture.h"

#include <QPlainTextEdit>

namespace bandex {
namespace {

using PageWindowTest = test_support::ControllerTest;

// qobject_cast yields null for anything but a QPlainTextEdit, so a missing or wrong control shows
// "<no memo>" in the failure instead of crashing.
std::string MemoOf(QWidget* widget) {
    auto* memo = qobject_cast<QPlainTextEdit*>(widget);
    return memo ? memo->toPlainText().toStdString() : "<no memo>";
}

TEST_F(PageWindowTest, HelpGeneralShowsTheInstructionsPage) {
    std::string shown;
    // The text is read inside the modal run, because the Help window is gone once OK ends it.
    script.inWindow(window::kHelp)
        .act([&](FacadeWindow&) { shown = MemoOf(Control(window::kHelp, control::kPageText)); })
        .press(kOkButton);
    Choose("UsingWindows1");
    // An rfind from position 0 tests whether the string starts with this text.
    EXPECT_EQ(shown.rfind("THE BANDEX PROGRAM\n\nBandex is a workbench", 0), 0u);
    EXPECT_EQ(shown.find('\r'), std::string::npos);
    EXPECT_FALSE(WindowExists(window::kHelp));
}

TEST_F(PageWindowTest, APageOfTheSetUpIsShownTheNextTimeThePageIsShown) {
    OpenWindow(window::kHelp, kOpenHidden);
    ShowPage(window::kHelp, control::kPageText, 300);
    EXPECT_NE(
        MemoOf(Control(window::kHelp, control::kPageText)).find("THE BANDEX PROGRAM"), std::string::npos);
    // The control is visible within its window even though that window was opened hidden.
    EXPECT_TRUE(Control(window::kHelp, control::kPageText)
                    ->isVisibleTo(Control(window::kHelp, control::kPageText)->window()));

    Strings().overrides.push_back({ 300, 1, false, false, "01" });
    Strings().overrides.push_back({ 300, 2, false, false, "Ask your" });
    Strings().overrides.push_back({ 300, 3, false, false, "instructor." });
    ShowPage(window::kHelp, control::kPageText, 300);
    EXPECT_EQ(MemoOf(Control(window::kHelp, control::kPageText)), "Ask your instructor.\n");
    CloseWindow(window::kHelp);
}

TEST_F(PageWindowTest, APageFoundNowhereLeavesTheTextAsItWas) {
    OpenWindow(window::kLargeFonts, kOpenHidden);
    ShowPage(window::kLargeFonts, control::kPageText, 799);
    const std::string before = MemoOf(Control(window::kLargeFonts, control::kPageText));
    EXPECT_EQ(before.rfind("PLEASE NOTE", 0), 0u);
    // Page 302 is found nowhere, so the text from page 799 must stay as it was.
    ShowPage(window::kLargeFonts, control::kPageText, 302);
    EXPECT_EQ(MemoOf(Control(window::kLargeFonts, control::kPageText)), before);
    CloseWindow(window::kLargeFonts);
}

} // namespace
} // namespace bandex
