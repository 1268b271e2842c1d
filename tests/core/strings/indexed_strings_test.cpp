// Fetch and Store over the string table, the override records and the two
// run-time text lists.

#include "core/strings/indexed_strings.h"

#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

class IndexedStringsTest : public ::testing::Test {
protected:
    // InitTextTables has to run before each test. Every test reads or changes what it fills in,
    // such as the overridable groups and the sample list's first entry, and gtest builds a new
    // fixture for each test.
    void SetUp() override { InitTextTables(strings); }

    // Each fetch passes lastText as the target, so a test can see whether FetchIndexedString wrote
    // to it.
    std::string Fetch(int32_t group, int32_t index) {
        return FetchIndexedString(strings, group, index, &lastText);
    }

    IndexedStrings strings;
    // "untouched" is a text no fetch in these tests returns, so a fetch that leaves lastText alone
    // shows up as this value.
    std::string lastText = "untouched";
};

// Groups such as 200, 600, 800, 1032 and 1050 are missing from this list, so their fetches never
// consult the records. At start only the sample list holds an entry.
TEST_F(IndexedStringsTest, InitTextTablesFillsTheOverridableGroupsAndTheLists) {
    EXPECT_EQ(strings.overridableGroups,
        (std::vector<int32_t> {
            340, 648, 381, 382, 383, 384, 385, 386, 387, 388, 389, 390, 1036, 1038, 1041 }));
    EXPECT_EQ(strings.sampleList, std::vector<std::string> { "Whole DNA" });
    EXPECT_TRUE(strings.photoList.empty());
    EXPECT_TRUE(strings.overrides.empty());
}

// A missing text comes back as "" rather than as a failure: a gap (200/4), an index past the last
// (200/10, 1041/11), index 0, a group outside the table (199, 2000), or the empty photo list
// (1050). Group 1032 answers from the sample list.
TEST_F(IndexedStringsTest, FetchReadsTheTableAcrossGroupBoundariesAndGaps) {
    const struct {
        int32_t group, index;
        const char* text;
    } cases[] = {
        { 200, 1, "OK" },
        { 200, 3, "Open..." },
        { 200, 4, "" },
        { 200, 5, "INSERT FIGURE 5" },
        { 200, 10, "" },
        { 221, 1, "Are you sure that you want to quit?" },
        { 221, 0, "" },
        { 600, 18, "No more than 2 enzymes" },
        { 600, 38, "" },
        { 800, 23, "300" },
        { 823, 3, "" },
        { 823, 101,
            "Your report should give your number, the map with the distances between sites in kb, and the "
            "gels and sums that support it." },
        { 1032, 1, "Whole DNA" },
        { 1038, 3, "741" },
        { 1041, 4, "0" },
        { 1041, 10, "583907" },
        { 1041, 11, "" },
        { 1050, 1, "" },
        { 199, 1, "" },
        { 2000, 1, "" },
    };
    // Streaming group/index names the failing case, since many cases share a group.
    for (const auto& c : cases) EXPECT_EQ(Fetch(c.group, c.index), c.text) << c.group << "/" << c.index;
}

TEST_F(IndexedStringsTest, OnlyOverridableGroupsReadTheRecordsAndSetLastText) {
    // 600 is not overridable: the record is kept but never shown, and LastText is left alone.
    EXPECT_EQ(StoreIndexedString(strings, 600, 18, 1, "x"), StoreResult::Stored);
    // The stored record for 600/18 is ignored, and the table's text answers.
    EXPECT_EQ(Fetch(600, 18), "No more than 2 enzymes");
    EXPECT_EQ(lastText, "untouched");

    // An override answers without touching LastText ...
    EXPECT_EQ(StoreIndexedString(strings, 1041, 3, 1, "60"), StoreResult::Stored);
    EXPECT_EQ(Fetch(1041, 3), "60");
    EXPECT_EQ(lastText, "untouched");

    // ... while the table's answer for an overridable group is copied into it.
    EXPECT_EQ(Fetch(1041, 4), "0");
    // The fetch of 1041/4 finds no record, so the table's "0" is both returned and copied into
    // lastText.
    EXPECT_EQ(lastText, "0");
    EXPECT_EQ(Fetch(1038, 3), "741");
    EXPECT_EQ(lastText, "741");
    // Even an empty answer is copied: the group is overridable, the index simply absent.
    EXPECT_EQ(Fetch(1041, 42), "");
    EXPECT_EQ(lastText, "");
}

TEST_F(IndexedStringsTest, FetchSkipsPageLinesAndTakesTheFirstActiveRecord) {
    // The fields in order are group, index, active, keep, text. The record with active false is
    // skipped by fetch.
    StringOverride pageLine { 1041, 5, false, true, "page line" };
    StringOverride first { 1041, 5, true, false, "first" };
    StringOverride second { 1041, 5, true, true, "second" };
    strings.overrides = { pageLine, first, second };
    // Both "first" and "second" are active and match. Store order decides, and keep plays no part
    // in the choice.
    EXPECT_EQ(Fetch(1041, 5), "first");
    // A fetch without a LastText target is fine too.
    EXPECT_EQ(FetchIndexedString(strings, 1041, 6, nullptr), "0");
}

TEST_F(IndexedStringsTest, StoreUpdatesTheFirstMatchingRecordInPlace) {
    // Two stores to 1041/10 leave one record, changed in place. Storing makes the record active,
    // and keep follows the last flag.
    ASSERT_EQ(StoreIndexedString(strings, 1041, 10, 0, "12345"), StoreResult::Stored);
    ASSERT_EQ(StoreIndexedString(strings, 1041, 10, 1, "67890"), StoreResult::Stored);
    ASSERT_EQ(strings.overrides.size(), 1u);
    EXPECT_EQ(strings.overrides[0].text, "67890");
    EXPECT_TRUE(strings.overrides[0].keep);
    EXPECT_TRUE(strings.overrides[0].active);

    // keep is set only by exactly 1.
    ASSERT_EQ(StoreIndexedString(strings, 1041, 10, 2, "1"), StoreResult::Stored);
    // A flag of 2 clears keep: only exactly 1 sets it, not any non-zero value.
    EXPECT_FALSE(strings.overrides[0].keep);

    // An empty text updates an existing record but never creates one.
    EXPECT_EQ(StoreIndexedString(strings, 1041, 10, 1, ""), StoreResult::Stored);
    // The empty override now answers, hiding the table's "583907" for 1041/10.
    EXPECT_EQ(Fetch(1041, 10), "");
    // 1041/9 has no record, and empty text creates none, so the count stays 1.
    EXPECT_EQ(StoreIndexedString(strings, 1041, 9, 1, ""), StoreResult::NothingStored);
    EXPECT_EQ(strings.overrides.size(), 1u);
}

TEST_F(IndexedStringsTest, StoreCutsTextsToShortStrings) {
    StoreIndexedString(strings, 1041, 1, 1, std::string(300, 'x'));
    // The 300 characters are cut to 255.
    EXPECT_EQ(Fetch(1041, 1), std::string(255, 'x'));
    // A cut never splits a multi-byte character.
    StoreIndexedString(strings, 1041, 2, 1, std::string(254, 'y') + "\xce\xbb" + "z");
    // 254 bytes plus a two-byte character would be 256, which is over 255. The whole character
    // goes, and so does the "z" after it, leaving 254.
    EXPECT_EQ(Fetch(1041, 2), std::string(254, 'y'));
}

TEST_F(IndexedStringsTest, SampleListAppendsAndMarksUsedSamples) {
    // Index 5 lies past the one-entry list, so the text is appended as the second entry, not
    // placed at position 5.
    EXPECT_EQ(StoreIndexedString(strings, 1032, 5, 0, "1.1"), StoreResult::Stored);
    EXPECT_EQ(strings.sampleList, (std::vector<std::string> { "Whole DNA", "1.1" }));
    StoreIndexedString(strings, 1032, 3, 0, "1.2");
    // A lone "-" empties entry 2 and keeps its place, so "1.2" stays third.
    StoreIndexedString(strings, 1032, 2, 0, "-");
    EXPECT_EQ(strings.sampleList, (std::vector<std::string> { "Whole DNA", "", "1.2" }));
    // A dash with a name after it is stored whole, unlike the lone dash.
    StoreIndexedString(strings, 1032, 3, 0, "-1.2");
    EXPECT_EQ(strings.sampleList, (std::vector<std::string> { "Whole DNA", "", "-1.2" }))
        << "a used-up sample keeps its name after the dash";
    StoreIndexedString(strings, 1032, 3, 0, "1.3");
    StoreIndexedString(strings, 1032, 2, 0, "2.1");
    // Empty text replaces entry 1 with "". For the list this is a change of an existing line, not
    // a refused store.
    StoreIndexedString(strings, 1032, 1, 0, "");
    EXPECT_EQ(strings.sampleList, (std::vector<std::string> { "", "2.1", "1.3" }));
    // The lists never go through the records.
    EXPECT_TRUE(strings.overrides.empty());
}

TEST_F(IndexedStringsTest, PhotoListAppendsAndReplacesWholeLines) {
    StoreIndexedString(strings, 1050, 1, 0, "Photo of gel 1");
    StoreIndexedString(strings, 1050, 9, 0, "Photo of gel 2");
    EXPECT_EQ(strings.photoList, (std::vector<std::string> { "Photo of gel 1", "Photo of gel 2" }));
    // The leading dash is kept as written here. The photo list replaces whole lines with no dash
    // handling.
    StoreIndexedString(strings, 1050, 1, 0, "-kept as is");
    StoreIndexedString(strings, 1050, 2, 0, "");
    EXPECT_EQ(strings.photoList, (std::vector<std::string> { "-kept as is", "" }));
}

TEST_F(IndexedStringsTest, ListIndexesBelowOneStoreNothing) {
    // INT32_MIN is included to show that the lowest index is refused the same way as 0 and -1.
    for (int32_t group : { 1032, 1050 })
        for (int32_t index : { 0, -1, INT32_MIN })
            EXPECT_EQ(StoreIndexedString(strings, group, index, 0, "x"), StoreResult::NothingStored);
    EXPECT_EQ(strings.sampleList, std::vector<std::string> { "Whole DNA" });
    EXPECT_TRUE(strings.photoList.empty());
}

TEST_F(IndexedStringsTest, TheStoreHoldsTwoHundredRecordsAndRefusesTheNext) {
    // Indexes 101 to 300 are each new, so this makes 200 distinct records.
    for (int32_t i = 1; i <= 200; ++i)
        ASSERT_EQ(StoreIndexedString(strings, 1041, 100 + i, 1, std::to_string(i)), StoreResult::Stored);
    const std::vector<StringOverride> before = strings.overrides;

    // 1041/1 has no record yet, so a full store refuses it. Adding a blank record fails for the
    // same reason.
    EXPECT_EQ(StoreIndexedString(strings, 1041, 1, 1, "201st"), StoreResult::StoreFull);
    EXPECT_FALSE(AddOverrideRecord(strings));
    ASSERT_EQ(strings.overrides.size(), 200u);
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(strings.overrides[k].index, before[k].index);
        EXPECT_EQ(strings.overrides[k].text, before[k].text);
    }
    // The refused text was never added, so the table's "12" still answers.
    EXPECT_EQ(Fetch(1041, 1), "12");

    // A full store still updates existing records and the lists.
    EXPECT_EQ(StoreIndexedString(strings, 1041, 101, 1, "changed"), StoreResult::Stored);
    EXPECT_EQ(Fetch(1041, 101), "changed");
    EXPECT_EQ(StoreIndexedString(strings, 1032, 2, 0, "1.1"), StoreResult::Stored);
    // The user-facing message is checked word for word, including the double space.
    EXPECT_EQ(kStoreFullMessage, "Sorry.  Insufficient space to add more resources");
}

// The blank record has group 0, inactive and empty. SetupStoreLines skips records with a group
// that is not positive.
TEST_F(IndexedStringsTest, AddOverrideRecordAppendsAnEmptyRecord) {
    EXPECT_TRUE(AddOverrideRecord(strings));
    ASSERT_EQ(strings.overrides.size(), 1u);
    EXPECT_EQ(strings.overrides[0].group, 0);
    EXPECT_FALSE(strings.overrides[0].active);
    EXPECT_TRUE(strings.overrides[0].text.empty());
}

} // namespace
} // namespace bandex
