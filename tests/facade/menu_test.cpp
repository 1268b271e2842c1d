#include "support/test_application.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace bandex {
namespace {

using testing::FacadeTest;

class MenuTest : public FacadeTest {
protected:
    QMenu* Menu(int32_t group) {
        for (auto& c : MainWindow().components)
            if (c.kind == ControlKind::Menu && c.number == group) return c.action()->menu();
        return nullptr;
    }
    QAction* Entry(int32_t group, int position) { return Menu(group)->actions().at(position - 1); }
};

TEST_F(MenuTest, GroupAloneHidesAndShowsTheWholeMenu) {
    SetMenuItem(117, -2, 0, 0);
    EXPECT_FALSE(Menu(117)->menuAction()->isVisible());
    FacadeCall(kSetMenuItem, 117, 0, 0, -1);
    EXPECT_TRUE(Menu(117)->menuAction()->isVisible());
    FacadeCall(kSetMenuItem, 107, 0, 2, 0); // the whole Photo menu disabled
    EXPECT_FALSE(Menu(107)->menuAction()->isEnabled());
}

TEST_F(MenuTest, OwnNumberActsOnEveryItemWithThatNumber) {
    FacadeCall(kSetMenuItem, 0, 0, 2, 124);
    EXPECT_FALSE(Entry(105, 5)->isEnabled());
    EXPECT_FALSE(Entry(106, 7)->isEnabled());
    FacadeCall(kSetMenuItem, 0, 1, 2, 124);
    EXPECT_TRUE(Entry(105, 5)->isEnabled());
    EXPECT_TRUE(Entry(106, 7)->isEnabled());
}

TEST_F(MenuTest, GroupAndPositionCountSeparators) {
    FacadeCall(kSetMenuItem, 105, 0, 2, 3);
    EXPECT_EQ(Entry(105, 3)->text(), "Cut DNA");
    EXPECT_FALSE(Entry(105, 3)->isEnabled());
    EXPECT_TRUE(Entry(106, 5)->isEnabled()); // Cut DNA in the other Workbench menu is untouched
    FacadeCall(kSetMenuItem, 106, 0, 2, 3);
    EXPECT_EQ(Entry(106, 3)->text(), "New gel");
    EXPECT_FALSE(Entry(106, 3)->isEnabled());
    FacadeCall(kSetMenuItem, 106, 0, 2, 12); // group 106 has 9 entries: nothing happens
}

TEST_F(MenuTest, CaptionsChecksAndTheShowWithCaptionAttribute) {
    Shared().TextBuffer = "End trial";
    FacadeCall(kSetMenuItem, 108, 0, 3, 1);
    EXPECT_EQ(Entry(108, 1)->text(), "End trial");

    FacadeCall(kSetMenuItem, 0, 1, 1, 151);
    EXPECT_TRUE(Entry(117, 1)->isChecked());

    FacadeCall(kSetMenuItem, 0, -1, 12, 191);
    EXPECT_FALSE(Entry(108, 2)->isVisible());
    Shared().TextBuffer = "New sequence";
    FacadeCall(kSetMenuItem, 0, 0, 12, 191);
    EXPECT_TRUE(Entry(108, 2)->isVisible());
    EXPECT_EQ(Entry(108, 2)->text(), "New sequence");
    FacadeCall(kSetMenuItem, 0, 5, 12, 191); // any other value does nothing
    EXPECT_TRUE(Entry(108, 2)->isVisible());
}

TEST_F(MenuTest, SubmenuEntriesAreReachedThroughTheirItem) {
    Shared().TextBuffer = "one decimal";
    FacadeCall(kSetMenuItem, 153, 0, 3, 1);
    EXPECT_EQ(Entry(117, 3)->menu()->actions().at(0)->text(), "one decimal");
}

} // namespace
} // namespace bandex
