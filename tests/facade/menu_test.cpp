/*
 * Exercises the menu commands through both the numbered facade call and the named helpers,
 * checking the resulting Qt menus and actions. A menu can be addressed by its group alone, entries
 * by their own item number across every menu that holds them, or by group plus position. MenuOf
 * and Entry turn a group and position into the live QMenu and QAction, so each test changes a menu
 * and then reads the widget state back.
 */
#include "facade/facade_call.h"
#include "support/test_application.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace bandex {
namespace {

using menu::MenuAttribute;

using test_support::FacadeTest;

class MenuTest : public FacadeTest {
protected:
    // A menu or entry that does not exist fails the test and gives a stand-in,
    // so the checks that follow fail instead of crashing.
    QMenu* MenuOf(int32_t group) {
        // Menu returns the title action of the group; both a null action and an action without a
        // menu fall through to the empty fallback menu.
        QAction* title = Menu(group);
        return title && title->menu() ? title->menu() : &missingMenu;
    }
    // Positions are 1-based and count separators, because actions() lists separators too: position
    // 3 reads entries.at(2).
    QAction* Entry(int32_t group, int position) {
        const auto entries = MenuOf(group)->actions();
        if (position >= 1 && position <= entries.size()) return entries.at(position - 1);
        ADD_FAILURE() << "no entry " << position << " in menu " << group;
        return &missingEntry;
    }

    // Owned by the fixture, so the pointers handed out stay valid for the whole test; missingMenu
    // has no actions, so any Entry on it also fails.
    QMenu missingMenu;
    QAction missingEntry;
};

TEST_F(MenuTest, GroupAloneHidesAndShowsTheWholeMenu) {
    HideMenu(menu::kAnswersMenu);
    EXPECT_FALSE(MenuOf(menu::kAnswersMenu)->menuAction()->isVisible());
    // The numbered form: p1 group, p2 value, p3 attribute, p4 item.
    FacadeCall(kSetMenuItem, menu::kAnswersMenu, 0, 0, menu::kShowWhole);
    EXPECT_TRUE(MenuOf(menu::kAnswersMenu)->menuAction()->isVisible());
    EnableMenuItem(menu::kPhotoMenu, false); // the whole Photo menu disabled
    EXPECT_FALSE(MenuOf(menu::kPhotoMenu)->menuAction()->isEnabled());
}

// Group 0 with an item number reaches every entry carrying that number: kPickGelSlot sits fifth in
// one Workbench menu and seventh in the other, and both change together.
TEST_F(MenuTest, OwnNumberActsOnEveryItemWithThatNumber) {
    DisableMenuItem(menu::kPickGelSlot);
    EXPECT_FALSE(Entry(menu::kWorkbenchMenu, 5)->isEnabled());
    EXPECT_FALSE(Entry(menu::kWorkbenchMenuWithoutCutter, 7)->isEnabled());
    FacadeCall(kSetMenuItem, 0, 1, static_cast<int32_t>(MenuAttribute::Enabled), menu::kPickGelSlot);
    EXPECT_TRUE(Entry(menu::kWorkbenchMenu, 5)->isEnabled());
    EXPECT_TRUE(Entry(menu::kWorkbenchMenuWithoutCutter, 7)->isEnabled());
}

// A position change touches only the named menu, even where the same command also appears in
// another menu.
TEST_F(MenuTest, GroupAndPositionCountSeparators) {
    EnableMenuPosition(menu::kWorkbenchMenu, 3, false);
    EXPECT_EQ(Entry(menu::kWorkbenchMenu, 3)->text(), "&Cut DNA");
    EXPECT_FALSE(Entry(menu::kWorkbenchMenu, 3)->isEnabled());
    EXPECT_TRUE(Entry(menu::kWorkbenchMenuWithoutCutter, 5)
                    ->isEnabled()); // Cut DNA in the other Workbench menu is untouched
    EnableMenuPosition(menu::kWorkbenchMenuWithoutCutter, 3, false);
    EXPECT_EQ(Entry(menu::kWorkbenchMenuWithoutCutter, 3)->text(), "&New gel");
    EXPECT_FALSE(Entry(menu::kWorkbenchMenuWithoutCutter, 3)->isEnabled());
    // The call is expected to pass without a failure or a crash; no check follows it.
    EnableMenuPosition(menu::kWorkbenchMenuWithoutCutter, 12, false); // it has 9 entries: nothing happens
}

// The caption is taken from Shared().TextBuffer, so it is set before the call.
TEST_F(MenuTest, CaptionsChecksAndTheShowWithCaptionAttribute) {
    Shared().TextBuffer = "End trial";
    SetMenuItem({ .group = menu::kTrialMenu, .item = 1, .attribute = MenuAttribute::Caption });
    EXPECT_EQ(Entry(menu::kTrialMenu, 1)->text(), "End trial");

    SetMenuItem({ .item = menu::kFlip, .attribute = MenuAttribute::Checked, .value = 1 });
    EXPECT_TRUE(Entry(menu::kAnswersMenu, 1)->isChecked());

    HideMenuItem(menu::kNewSequence);
    EXPECT_FALSE(Entry(menu::kTrialMenu, 2)->isVisible());
    Shared().TextBuffer = "New sequence";
    ShowMenuItemCaptioned(menu::kNewSequence);
    EXPECT_TRUE(Entry(menu::kTrialMenu, 2)->isVisible());
    EXPECT_EQ(Entry(menu::kTrialMenu, 2)->text(), "New sequence");
    // ShownWithCaption with value 5 is used here to show that the entry stays visible.
    SetMenuItem({ .item = menu::kNewSequence, .attribute = MenuAttribute::ShownWithCaption, .value = 5 });
    // any other value does nothing
    EXPECT_TRUE(Entry(menu::kTrialMenu, 2)->isVisible());
}

// A submenu entry is addressed by its own group, kFragmentSizes, and is found under the third
// entry of the Answers menu.
TEST_F(MenuTest, SubmenuEntriesAreReachedThroughTheirItem) {
    Shared().TextBuffer = "one decimal";
    SetMenuItem({ .group = menu::kFragmentSizes, .item = 1, .attribute = MenuAttribute::Caption });
    EXPECT_EQ(Entry(menu::kAnswersMenu, 3)->menu()->actions().at(0)->text(), "one decimal");
}

} // namespace
} // namespace bandex
