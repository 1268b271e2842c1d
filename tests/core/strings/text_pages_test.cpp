// Finding and assembling text pages from the set-up's records and the
// string table's page directory.

#include "core/catalogue/window_catalogue.h"
#include "core/strings/text_pages.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bandex {
namespace {

class TextPagesTest : public ::testing::Test {
protected:
    void SetUp() override { InitTextTables(strings); }

    // Appends a page line record (not active) as the set-up store holds it.
    void PageLine(int32_t page, int32_t index, std::string text) {
        strings.overrides.push_back({ page, index, false, false, std::move(text) });
    }

    // The assembled page, or "<none>" when it is found nowhere.
    std::string Page(int32_t page) {
        auto source = FindPage(strings, page);
        return source ? AssemblePage(strings, *source) : "<none>";
    }

    IndexedStrings strings;
};

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST_F(TextPagesTest, LayoutDigitsJoinLinesWithASpaceOrEndThemWithLineBreaks) {
    const struct {
        const char* layout;
        std::vector<const char*> lines;
        const char* text;
    } cases[] = {
        { "01", { "a", "b" }, "a b\r\n" },
        { "30", { "x", "y" }, "x\r\n\r\n\r\ny " },
        { "2", { "" }, "\r\n\r\n" },
        // A layout character that is not a digit counts as 0: one space.
        { "a1", { "x", "y" }, "x y\r\n" },
        { "-9", { "p", "q" }, "p q\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" },
        { "", {}, "" },
    };
    for (const auto& c : cases) {
        strings.overrides.clear();
        PageLine(5000, 1, c.layout);
        for (std::size_t j = 0; j < c.lines.size(); ++j)
            PageLine(5000, static_cast<int32_t>(j + 2), c.lines[j]);
        EXPECT_EQ(Page(5000), c.text) << "layout " << c.layout;
    }
}

TEST_F(TextPagesTest, TheGeneralHelpPageComesFromTheDirectoryWithItsMissingLinesEmpty) {
    auto source = FindPage(strings, 300);
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->fromRecords);
    EXPECT_EQ(source->contentGroup, 823);

    const std::string layout = FetchIndexedString(strings, 823, 1, nullptr);
    ASSERT_EQ(layout.size(), 100u);
    int missing = 0;
    std::size_t breaks = 0, spaces = 0;
    for (int32_t j = 1; j <= 100; ++j) {
        if (FetchIndexedString(strings, 823, j + 1, nullptr).empty()) ++missing;
        breaks += layout[j - 1] - '0';
        spaces += layout[j - 1] == '0';
    }
    EXPECT_EQ(missing, 11);

    const std::string text = AssemblePage(strings, *source);
    // Every line gets its breaks, the missing ones too.
    EXPECT_EQ(Count(text, "\r\n"), breaks);
    EXPECT_LE(text.size(), kPageTextLimit);
    // Line 2 (index 3) is missing: the title's break is followed at once by its own.
    EXPECT_EQ(text.rfind("THE BANDEX PROGRAM\r\n\r\nBandex is a workbench", 0), 0u);
    EXPECT_GE(Count(text, " "), spaces);
}

TEST_F(TextPagesTest, TheGeneralHelpPageListsEveryKeyOfTheMenusAndButtons) {
    const std::string help = Page(300);
    int keys = 0;
    for (const WindowSpec& window : ProgramCatalogue().windows)
        for (const ControlSpec& control : window.controls) {
            // A shortcut may be several keys ("Ctrl++|Ctrl+="): each is listed.
            for (std::size_t start = 0; start < control.shortcut.size();) {
                const std::size_t end = std::min(control.shortcut.find('|', start), control.shortcut.size());
                const std::string key = control.shortcut.substr(start, end - start);
                ++keys;
                EXPECT_NE(help.find(key), std::string::npos) << key << " (" << control.name << ")";
                start = end + 1;
            }
        }
    EXPECT_GT(keys, 0);
    // And the keys of the pictures, the pipette and the ruler.
    for (const char* key : { "Ctrl+Shift+C", "Ctrl+Shift+S", "Ctrl+P", "1 to 7", "arrow keys", "Enter" })
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

TEST_F(TextPagesTest, ASetUpPageReplacesTheStringTablePageOfTheSameNumber) {
    ASSERT_NE(Page(301), "<none>");
    PageLine(301, 1, "2");
    PageLine(301, 2, "Supplied by the instructor");
    EXPECT_EQ(Page(301), "Supplied by the instructor\r\n\r\n");

    // A page of the set-up that no table page has.
    PageLine(4321, 1, "1");
    PageLine(4321, 2, "Only here");
    EXPECT_EQ(Page(4321), "Only here\r\n");
}

TEST_F(TextPagesTest, AnIncompleteSetUpPageGivesWayToTheNextCompleteOneOrTheTable) {
    const std::string tablePage = Page(301);
    PageLine(301, 1, "11");
    PageLine(301, 2, "first line only");
    EXPECT_EQ(Page(301), tablePage);

    // A later complete copy reads its own lines, not the earlier copy's.
    PageLine(301, 1, "11");
    PageLine(301, 2, "second copy, line 1");
    PageLine(301, 3, "second copy, line 2");
    EXPECT_EQ(Page(301), "second copy, line 1\r\nsecond copy, line 2\r\n");

    // Active overrides of the page's group are no page lines.
    strings.overrides.clear();
    strings.overrides.push_back({ 301, 1, true, false, "1" });
    strings.overrides.push_back({ 301, 2, true, false, "override" });
    EXPECT_EQ(Page(301), tablePage);
}

TEST_F(TextPagesTest, ASetUpPageIsFoundWhereverItsLinesStandAroundItsLayout) {
    // An edited store may hold the lines before the layout, or some on each side.
    PageLine(4321, 2, "before");
    PageLine(4321, 3, "also before");
    PageLine(4321, 1, "11");
    EXPECT_EQ(Page(4321), "before\r\nalso before\r\n");

    strings.overrides.clear();
    PageLine(4321, 3, "second");
    PageLine(4321, 1, "11");
    PageLine(4321, 2, "first");
    EXPECT_EQ(Page(4321), "first\r\nsecond\r\n");

    // A line after the layout wins over one before it.
    PageLine(4321, 3, "second, after");
    EXPECT_EQ(Page(4321), "first\r\nsecond, after\r\n");

    // Lines stop at the page's other layouts: a copy never borrows another's.
    strings.overrides.clear();
    const std::string tablePage = Page(301);
    PageLine(301, 2, "copy one");
    PageLine(301, 1, "1");
    PageLine(301, 1, "11");
    PageLine(301, 3, "copy two, line 2");
    EXPECT_EQ(Page(301), "copy one\r\n");
    strings.overrides.erase(strings.overrides.begin());
    EXPECT_EQ(Page(301), tablePage);
}

TEST_F(TextPagesTest, APageFoundNowhereIsNoPage) {
    for (int32_t page : { 0, -1, 302, 9999 }) EXPECT_FALSE(FindPage(strings, page)) << page;
    for (int32_t page : { 200, 219, 298, 299, 701, 799 }) EXPECT_TRUE(FindPage(strings, page)) << page;
}

TEST_F(TextPagesTest, AnOverlongSetUpPageIsCutAtTheLimit) {
    PageLine(6000, 1, std::string(150, '0'));
    for (int32_t j = 2; j <= 151; ++j) PageLine(6000, j, std::string(255, 'x'));
    EXPECT_EQ(Page(6000).size(), kPageTextLimit);
}

} // namespace
} // namespace bandex
