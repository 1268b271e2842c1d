// The window catalogue's text format: what it accepts, and a clear,
// line-numbered message for what it does not.

#include "core/catalogue/window_catalogue.h"

#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace bandex {
namespace {

// Lines end in both CRLF and LF, and the text includes a comment line and a blank line. The parser
// has to skip all of these without shifting which window each control belongs to.
TEST(WindowCatalogueParse, ReadsWindowsControlsAndMenus) {
    const char* text = "# a comment\r\n"
                       "\n"
                       "window 42 size=300x200 clickends title=\"Two words\"\r\n"
                       "label tag=1 at=10,20 size=100x18 text=\"Say \\\"hi\\\"  twice\" bold wrap\n"
                       "panel id=p at=0,0 size=50x50\n"
                       "radio tag=41 parent=p text=\" Yes\" checked disabled\n"
                       "button tag=980 text=\"New\" role=ends\n"
                       "list tag=33 items=\"a|b||c\"\n"
                       "scrollbar tag=61 min=30 max=240 pos=60 step=15 vertical\n"
                       "window 798 class=TW798 size=10x10 content=8x6 zooms\n"
                       "menu tag=109 text=\"Help\"\n"
                       "item tag=153 text=\"Sizes\" group=118 shortcut=Ctrl+C keytext=Enter\n"
                       "subitem text=\".1\"\n"
                       "item tag=171 text=\"Zoom &in\" shortcut=Ctrl++|Ctrl+=\n"
                       "panel tag=52 id=rows at=0,0 size=50x50 scrolls\n"
                       "edit tag=30001 parent=rows size=40x22 row edits\n";
    // When parsing fails, the parse result carries no catalogue and an error string. Streaming
    // that error into the assertion shows why parsing failed.
    auto parsed = ParseWindowCatalogue(text);
    ASSERT_TRUE(parsed.catalogue) << parsed.error;
    const auto& windows = parsed.catalogue->windows;
    // Each "window" line starts a new window. Every later control line goes to the most recent
    // window, so the six lines after window 42 all belong to it.
    ASSERT_EQ(windows.size(), 2u);

    const WindowSpec& first = windows[0];
    EXPECT_EQ(first.number, 42);
    // Window 42 has no class= key, so its class name is derived as "Tw" plus its number. Window
    // 798, by contrast, gives class=TW798 and keeps it exactly.
    EXPECT_EQ(first.className, "Tw42");
    EXPECT_EQ(first.title, "Two words");
    EXPECT_TRUE(first.clickEnds);
    EXPECT_EQ(first.width, 300);
    EXPECT_EQ(first.height, 200);
    // The six controls in file order are label, panel, radio, button, list and scrollbar, which
    // fixes the indices used below.
    ASSERT_EQ(first.controls.size(), 6u);
    const ControlSpec& label = first.controls[0];
    // Inside quotes, \" gives a literal quote and the double space is kept, so escapes are decoded
    // and spacing is not collapsed.
    EXPECT_EQ(label.text, "Say \"hi\"  twice");
    EXPECT_EQ(label.left, 10);
    EXPECT_EQ(label.top, 20);
    EXPECT_TRUE(label.bold && label.wrap);
    // controls[2] is the radio. Its parent=p names the panel's id= value, not a tag.
    EXPECT_EQ(first.controls[2].parent, "p");
    EXPECT_TRUE(first.controls[2].checked && first.controls[2].disabled);
    // role=ends is read as EndRole::EndsDialog.
    EXPECT_EQ(first.controls[3].role, EndRole::EndsDialog);
    // Items are split on '|'. The empty field between "||" stays as an empty string rather than
    // being dropped.
    EXPECT_EQ(first.controls[4].items, (std::vector<std::string> { "a", "b", "", "c" }));
    const ControlSpec& bar = first.controls[5];
    EXPECT_EQ(bar.minimum, 30);
    EXPECT_EQ(bar.maximum, 240);
    EXPECT_EQ(bar.position, 60);
    // The step= key fills largeStep.
    EXPECT_EQ(bar.largeStep, 15);
    EXPECT_TRUE(bar.vertical);

    // A flag that is absent leaves its field false. Here window 42 has no zooms and the panel at
    // controls[1] has no scrolls.
    EXPECT_FALSE(first.zooms);
    EXPECT_FALSE(first.controls[1].scrolls);
    EXPECT_EQ(windows[1].className, "TW798");
    EXPECT_TRUE(windows[1].zooms);
    EXPECT_EQ(windows[1].contentWidth, 8);
    EXPECT_EQ(windows[1].contentHeight, 6);
    // Window 798's controls in order are menu (0), item 153 (1), subitem (2), item 171 (3), panel
    // rows (4) and edit (5).
    EXPECT_EQ(windows[1].controls[1].group, 118);
    EXPECT_EQ(windows[1].controls[1].shortcut, "Ctrl+C");
    EXPECT_EQ(windows[1].controls[1].keyText, "Enter");
    EXPECT_EQ(windows[1].controls[2].kind, ControlKind::SubMenuItem);
    // Unlike items=, a shortcut value is kept as one string, including its '|' and its doubled
    // '+'.
    EXPECT_EQ(windows[1].controls[3].shortcut, "Ctrl++|Ctrl+=");
    EXPECT_TRUE(windows[1].controls[4].scrolls);
    // The bare flags "row" and "edits" set row and editEvents respectively.
    EXPECT_TRUE(windows[1].controls[5].row && windows[1].controls[5].editEvents);
    EXPECT_FALSE(windows[1].controls[4].row);
}

TEST(WindowCatalogueParse, RejectsMalformedTextNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        { "button tag=1", "line 1: a control before the first window" },
        { "window", "line 1: a window needs its number" },
        { "window x1", "line 1: 'x1' is not a whole number" },
        { "window 1 size=10", "line 1: '10' needs two numbers joined by 'x'" },
        { "window 1 shiny", "line 1: unknown window flag 'shiny'" },
        { "window 1 colour=red", "line 1: unknown window key 'colour'" },
        { "window 1\n\nwidget tag=1", "line 3: unknown control kind 'widget'" },
        { "window 1\nbutton tag=12a", "line 2: '12a' is not a whole number" },
        { "window 1\nbutton at=5", "line 2: '5' needs two numbers joined by ','" },
        { "window 1\nbutton role=maybe", "line 2: unknown role 'maybe'" },
        { "window 1\nbutton sparkly", "line 2: unknown flag 'sparkly'" },
        { "window 1\nbutton colour=red", "line 2: unknown key 'colour'" },
        { "window 1\nlabel text=\"open", "line 2: unterminated quote" },
        { "window 1\n# fine\nwindow 2\nwindow 1", "line 4: window 1 is described twice" },
    };
    // Each case must give no catalogue at all and exactly the listed message, so a partly parsed
    // catalogue never reaches the caller.
    for (const auto& c : cases) {
        auto parsed = ParseWindowCatalogue(c.text);
        EXPECT_FALSE(parsed.catalogue) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

// On failure CatalogueOrStop ends the process after printing the parse error behind "window
// catalogue is broken: ". On success it returns the catalogue, as the second check shows.
TEST(WindowCatalogueParseDeathTest, ABrokenCatalogueNamesItsErrorBeforeStopping) {
    EXPECT_DEATH(CatalogueOrStop(ParseWindowCatalogue("window 1\nwidget tag=1")),
        "window catalogue is broken: line 2: unknown control kind 'widget'");
    EXPECT_EQ(CatalogueOrStop(ParseWindowCatalogue("window 7")).windows.at(0).number, 7);
}

// The shipped catalogue: class names follow the window numbers, and no two
// controls of a window share a number (the lookup would find only the first).
TEST(WindowCatalogueParse, TheProgramCatalogueIsConsistent) {
    const WindowCatalogue& catalogue = ProgramCatalogue();
    // 753 is a window number that must be present and 754 one that must not, so the lookup is
    // checked both ways.
    ASSERT_NE(FindWindowSpec(catalogue, 753), nullptr);
    EXPECT_EQ(FindWindowSpec(catalogue, 754), nullptr);
    for (const auto& window : catalogue.windows) {
        SCOPED_TRACE("window " + std::to_string(window.number));
        // Windows 221 and 798 keep an upper-case "TW" class name; every other window's class must
        // be "Tw" plus its number.
        std::string expectedClass = window.number == 221 ? "TW221"
            : window.number == 798                       ? "TW798"
                                                         : "Tw" + std::to_string(window.number);
        EXPECT_EQ(window.className, expectedClass);
        EXPECT_GT(window.width, 0);
        EXPECT_GT(window.height, 0);
        // Both sets are made fresh for each window, so the same tag or panel id may appear again
        // in another window.
        std::set<int32_t> numbers;
        std::set<std::string> panels;
        for (const auto& control : window.controls) {
            // Panels are recorded as the controls are walked, so a child's parent= must name a
            // panel declared earlier in the same window.
            if (control.kind == ControlKind::Panel && !control.id.empty()) panels.insert(control.id);
            if (!control.parent.empty()) {
                EXPECT_TRUE(panels.count(control.parent)) << control.name;
            }
            bool menu = control.kind == ControlKind::Menu || control.kind == ControlKind::MenuItem
                || control.kind == ControlKind::SubMenuItem;
            // Menus, menu items, subitems and untagged controls (tag 0) are left out of the
            // uniqueness check.
            if (menu || control.tag == 0) continue;
            // set::insert reports false in .second when the tag is already present, which marks a
            // duplicate within this window.
            EXPECT_TRUE(numbers.insert(control.tag).second) << "control " << control.tag << " twice";
        }
    }
}

// Every item of every menu, submenus included, has an Alt letter ("&" before
// it) that no other item of its menu has, so the keyboard reaches it.
TEST(WindowCatalogueParse, EveryMenuItemHasItsOwnAltLetterInItsMenu) {
    // A menu's title and the texts of its items, gathered in file order.
    struct Menu {
        std::string title;
        std::vector<std::string> items;
    };
    std::vector<Menu> menus;
    // menu indexes the latest Menu control. submenu indexes the latest item with a nonzero group,
    // and each following subitem joins it.
    std::size_t menu = 0, submenu = 0; // where the items and subitems go
    for (const auto& window : ProgramCatalogue().windows)
        for (const auto& control : window.controls) {
            if (control.kind == ControlKind::Menu) {
                menus.push_back({ control.text, {} });
                menu = menus.size() - 1;
            } else if (control.kind == ControlKind::MenuItem) {
                menus.at(menu).items.push_back(control.text);
                // An item with group 0 opens no submenu. An item with a nonzero group is added to
                // its menu and also starts a submenu of its own under its text.
                if (control.group == 0) continue;
                menus.push_back({ control.text, {} });
                submenu = menus.size() - 1;
            } else if (control.kind == ControlKind::SubMenuItem) {
                menus.at(submenu).items.push_back(control.text);
            }
        }
    // At least nine menus and submenus are expected across the whole catalogue.
    ASSERT_GE(menus.size(), 9u);
    for (const Menu& each : menus) {
        std::set<char> letters;
        for (const std::string& item : each.items) {
            // An item whose text is "-" is skipped, since it carries no Alt letter.
            if (item == "-") continue;
            const std::size_t mark = item.find('&');
            ASSERT_NE(mark, std::string::npos) << each.title << ": " << item << " has no Alt letter";
            // The '&' must be followed by a character, so a trailing '&' fails here.
            ASSERT_LT(mark + 1, item.size()) << item;
            EXPECT_EQ(item.find('&', mark + 1), std::string::npos) << item << " has two";
            // The letter is compared in upper case, so "&a" and "&A" in one menu clash. It is cast
            // to unsigned char first because std::toupper is undefined for negative char values.
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item[mark + 1])));
            EXPECT_TRUE(letters.insert(letter).second) << each.title << ": " << item << " shares its letter";
        }
    }
}

} // namespace
} // namespace bandex
