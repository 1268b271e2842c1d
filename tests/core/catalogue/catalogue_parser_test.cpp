/*
 * Checks the catalogue parser on a small sample and on the catalogue resource built into the
 * program. ParseWindowCatalogue turns the text into a catalogue, or gives no catalogue and a
 * message naming the line it stopped at. FindWindowSpec then looks a window up by its number in
 * the parsed result.
 */
#include "core/catalogue/window_catalogue.h"
#include "embedded_resource.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(CatalogueParser, ReadsWindowsControlsAndMenus) {
    auto parsed = ParseWindowCatalogue(R"(# a comment
window 221 class=TW221 size=300x100
valuelabel resid=221 value=1 at=10,12 size=200x20
button tag=1000 at=10,60 size=80x24 text="Yes, quit" role=ok
radio tag=41 text=" 4" checked disabled
picture tag=50 a11y="The gel, seen from above"
window 9 size=50x40 clickends
menu tag=117 text="Answers"
item tag=153 text="Fragment sizes" group=118
subitem name=N11 text=".1"
list tag=33 items="Whole DNA|1.1"
)");
    ASSERT_TRUE(parsed.catalogue) << parsed.error;
    const auto& windows = parsed.catalogue->windows;
    ASSERT_EQ(windows.size(), 2u);
    // An explicit class= key overrides the derived class name.
    EXPECT_EQ(windows[0].className, "TW221");
    // Window 9 has no class= and no title=, so both are derived from its number: "Tw9" for the
    // class and "w9" for the title.
    EXPECT_EQ(windows[1].className, "Tw9");
    EXPECT_EQ(windows[1].title, "w9");
    EXPECT_TRUE(windows[1].clickEnds);

    const auto& quit = windows[0].controls;
    // Window 221 holds four controls in file order: the valuelabel, the button, the radio and the
    // picture.
    ASSERT_EQ(quit.size(), 4u);
    EXPECT_EQ(quit[0].kind, ControlKind::ValueLabel);
    EXPECT_EQ(quit[0].resId, 221);
    EXPECT_EQ(quit[0].top, 12);
    // A quoted value keeps its comma and space, so "Yes, quit" stays one value and is not split
    // into two tokens.
    EXPECT_EQ(quit[1].text, "Yes, quit");
    EXPECT_EQ(quit[1].role, EndRole::Ok);
    EXPECT_TRUE(quit[2].checked);
    EXPECT_TRUE(quit[2].disabled);
    EXPECT_EQ(quit[2].text, " 4");
    // Without an a11y= key the accessible name stays empty.
    EXPECT_EQ(quit[2].accessibleName, "");
    EXPECT_EQ(quit[3].accessibleName, "The gel, seen from above");

    const auto& answers = windows[1].controls;
    // Window 9's controls in file order are the menu (0), the item (1), the subitem (2) and the
    // list (3).
    EXPECT_EQ(answers[1].group, 118);
    EXPECT_EQ(answers[2].kind, ControlKind::SubMenuItem);
    // The list's items are split on '|', so "Whole DNA|1.1" gives two entries.
    EXPECT_EQ(answers[3].items, (std::vector<std::string> { "Whole DNA", "1.1" }));
    // FindWindowSpec gives a pointer into the catalogue's own windows vector, not a copy, and
    // nullptr for a number with no window.
    EXPECT_EQ(FindWindowSpec(*parsed.catalogue, 9), &windows[1]);
    EXPECT_EQ(FindWindowSpec(*parsed.catalogue, 10), nullptr);
}

TEST(CatalogueParser, RejectsMalformedTextWithTheLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The cases are walked straight from an initializer_list, with no named array.
    for (const Case& c : std::initializer_list<Case> {
             { "label text=\"x\"", "line 1: a control before the first window" },
             { "window 1\nwidget tag=3", "line 2: unknown control kind 'widget'" },
             { "window 1\nbutton tag=x", "line 2: 'x' is not a whole number" },
             { "window 1\nbutton size=12", "line 2: '12' needs two numbers joined by 'x'" },
             { "window 1\n\nlabel text=\"open", "line 3: unterminated quote" },
             { "window 1\nbutton role=maybe", "line 2: unknown role 'maybe'" },
             { "window 1\nwindow 1", "line 2: window 1 is described twice" },
             { "window", "line 1: a window needs its number" },
         }) {
        auto parsed = ParseWindowCatalogue(c.text);
        EXPECT_FALSE(parsed.catalogue) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

TEST(CatalogueParser, TheProgramCatalogueParses) {
    // The catalogue is read through EmbeddedResource, so this checks the text that is built into
    // the program.
    auto parsed = ParseWindowCatalogue(EmbeddedResource("windows/catalogue.txt"));
    ASSERT_TRUE(parsed.catalogue) << parsed.error;
    // Window 753 must be present for this test to pass.
    EXPECT_NE(FindWindowSpec(*parsed.catalogue, 753), nullptr);
}

} // namespace
} // namespace bandex
