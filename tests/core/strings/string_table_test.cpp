// The string table as data: its 563 positions, the keys the group catalogue
// fixes, the quoted texts, the pages and the set-up checksum.

#include "core/numbers/messages.h"
#include "core/numbers/parameters.h"
#include "core/strings/indexed_strings.h"
#include "core/strings/string_table.h"
#include "embedded_resource.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace bandex {
namespace {

// Builds the inclusive run first..last in ascending order, leaving out every index in missing;
// e.g. Range(1, 9, {4}) gives 1, 2, 3, 5, 6, 7, 8, 9, and first greater than last gives an empty
// vector.
std::vector<int32_t> Range(int32_t first, int32_t last, std::set<int32_t> missing = {}) {
    std::vector<int32_t> indexes;
    for (int32_t i = first; i <= last; ++i)
        if (!missing.count(i)) indexes.push_back(i);
    return indexes;
}

// The catalogue's groups whose indexes it fixes completely.
std::map<int32_t, std::vector<int32_t>> FixedGroups() {
    // Each vector must equal, in order, the indexes the table holds for that group, so an extra,
    // missing or misplaced entry in any of these groups fails; group 823 runs to 101 with eleven
    // gaps, matching its 100-character layout plus the layout entry itself.
    return {
        { 200, Range(1, 9, { 4 }) },
        { 221, Range(1, 1) },
        { 232, Range(1, 1) },
        { 300, Range(1, 5) },
        { 301, Range(1, 2) },
        { 310, Range(1, 2) },
        { 320, Range(1, 2) },
        { 325, Range(1, 2) },
        { 330, Range(1, 14) },
        { 335, Range(1, 1) },
        { 350, Range(1, 2) },
        { 405, Range(1, 2) },
        { 411, Range(1, 4) },
        { 555, Range(1, 1) },
        { 600, Range(1, 37) },
        { 720, Range(1, 1) },
        { 800, Range(1, 35) },
        { 821, Range(1, 5) },
        { 822, Range(1, 5) },
        { 823, Range(1, 101, { 3, 5, 12, 25, 32, 48, 57, 61, 68, 77, 94 }) },
        { 824, Range(1, 5) },
        { 825, Range(1, 4) },
        { 835, Range(1, 13) },
        { 1032, Range(1, 1) },
        { 1038, Range(1, 3) },
        { 1041, Range(1, 10) },
    };
}

// Page groups whose missing indexes the catalogue names; their length is ours.
const std::map<int32_t, std::set<int32_t>> kPageMissing = {
    { 802, { 4 } },
    { 803, { 3 } },
    { 807, { 4, 13, 20, 22, 27, 29, 34 } },
    { 808, { 2 } },
    { 809, { 2 } },
    { 810, { 5, 12 } },
    { 813, { 2 } },
    { 814, { 8 } },
    { 815, { 2 } },
    { 816, { 2 } },
    { 817, { 2 } },
    { 818, { 2 } },
    { 819, { 2 } },
};

// Collects the table's indexes per group in table order; because the table is sorted, each vector
// comes out ascending and the map yields groups in ascending order, which the boundary test relies
// on when it pairs each group with the next.
std::map<int32_t, std::vector<int32_t>> TableGroups() {
    std::map<int32_t, std::vector<int32_t>> groups;
    for (const StringTableEntry& entry : BuiltInStringTable().entries)
        groups[entry.group].push_back(entry.index);
    return groups;
}

// Positions are 1-based: EntryKey(1) is the first entry and EntryKey(563) the last, and the strict
// comparison of every neighbouring pair of (group, index) keys rules out both disorder and
// duplicate keys.
TEST(StringTableData, ParsesCleanlyIntoExactly563SortedEntries) {
    const ParsedStringTable& table = BuiltInStringTable();
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    // ASSERT, so the position checks below only run on a table of the expected size.
    ASSERT_EQ(table.entries.size(), static_cast<std::size_t>(kStringTableSize));
    EXPECT_EQ(EntryKey(1), std::make_pair(200, 1));
    EXPECT_EQ(EntryKey(563), std::make_pair(1041, 10));
    for (int32_t p = 1; p < kStringTableSize; ++p)
        EXPECT_LT(EntryKey(p), EntryKey(p + 1)) << "position " << p;
}

// The tables besides the string table are read by key too: a line that does
// not parse, or a key out of order (which the lookup would never find), is
// an error in any of them.
TEST(StringTableData, EveryTableOfTextsParsesCleanlyInAscendingOrder) {
    for (const char* resource :
        { "strings/aid_texts.txt", "strings/setup_file_texts.txt", "strings/hand_in_texts.txt" }) {
        // Each resource goes through the same parser as the built-in table, so the same line and
        // order rules apply to all of them.
        const ParsedStringTable table = ParseStringTable(EmbeddedResource(resource));
        // Comparing with an empty vector prints every error line on failure; the non-empty check
        // below catches a resource that parses cleanly only because it holds nothing.
        EXPECT_EQ(table.errors, std::vector<std::string> {}) << resource;
        EXPECT_FALSE(table.entries.empty()) << resource;
    }
}

TEST(StringTableData, GroupsHoldTheIndexesOfTheCatalogue) {
    const auto groups = TableGroups();
    for (const auto& [group, indexes] : FixedGroups()) {
        // ASSERT stops the test here because groups.at below would throw for a missing group.
        ASSERT_TRUE(groups.count(group)) << "group " << group;
        EXPECT_EQ(groups.at(group), indexes) << "group " << group;
    }
    // The expected groups are the fixed ones plus three runs whose indexes are checked elsewhere
    // or not at all; any extra group, or any of these absent, fails the comparison at the end.
    std::set<int32_t> expectedGroups;
    for (const auto& [group, indexes] : FixedGroups()) expectedGroups.insert(group);
    for (int32_t g = 790; g <= 799; ++g) expectedGroups.insert(g);
    for (int32_t g = 801; g <= 820; ++g) expectedGroups.insert(g);
    for (int32_t g = 826; g <= 834; ++g) expectedGroups.insert(g);
    std::set<int32_t> actualGroups;
    for (const auto& [group, indexes] : groups) actualGroups.insert(group);
    EXPECT_EQ(actualGroups, expectedGroups);
}

TEST(StringTableData, PageGroupsRunFromTheirLayoutToTheirLastLineWithOnlyTheNamedGaps) {
    const auto groups = TableGroups();
    // Each of groups 801 to 835 begins with a layout at index 1, one digit per page line, so its
    // line entries run from index 2 to the layout length plus 1.
    for (int32_t group = 801; group <= 835; ++group) {
        const std::string layout(TableText(FindEntry(group, 1)));
        // An empty layout would pass the digit check below, since find_first_not_of on an empty
        // string returns npos, so it is rejected first.
        ASSERT_FALSE(layout.empty()) << "group " << group;
        EXPECT_EQ(layout.find_first_not_of("0123456789"), std::string::npos) << "group " << group;
        const auto missing = kPageMissing.count(group) ? kPageMissing.at(group) : std::set<int32_t> {};
        // Page 300 (group 823) has its gaps among the fixed groups.
        if (group == 823) continue;
        // E.g. a 12-character layout with missing {5, 12} expects indexes 1 to 13 without 5 and
        // 12; group 823 was skipped above because FixedGroups already pins its indexes exactly.
        EXPECT_EQ(groups.at(group), Range(1, static_cast<int32_t>(layout.size()) + 1, missing))
            << "group " << group;
    }
    // A 100-digit layout means lines at indexes 2 to 101, which is the range FixedGroups gives
    // group 823 before its gaps.
    EXPECT_EQ(TableText(FindEntry(823, 1)).size(), 100u);
}

TEST(StringTableData, EveryTextIsAShortStringWithoutControlCharacters) {
    for (const StringTableEntry& entry : BuiltInStringTable().entries) {
        // Length is measured in bytes of the stored text.
        EXPECT_LE(entry.text.size(), kShortStringMax) << entry.group << "/" << entry.index;
        for (char c : entry.text)
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << entry.group << "/" << entry.index;
    }
}

// Each case pins one exact text at its key; adjacent literals are joined by the compiler, so their
// embedded spaces, such as the two after a full stop, must match too.
TEST(StringTableData, QuotedTextsStandExactly) {
    const struct {
        int32_t group, index;
        const char* text;
    } cases[] = {
        { 200, 1, "OK" },
        { 200, 2, "Cancel" },
        { 200, 3, "Open..." },
        { 200, 5, "INSERT FIGURE 5" },
        { 200, 9, "INSERT FIGURE 9" },
        { 221, 1, "Are you sure that you want to quit?" },
        { 232, 1, "Choose one of the three markers" },
        { 300, 5, "Bandex control mode" },
        { 301, 1, "Please type in a password (letters or numbers may be used)" },
        { 301, 2, "Please type in the password again as a check." },
        { 310, 1,
            "You may now either accept the default values for the program, or nominate to change one or "
            "more." },
        { 310, 2,
            "If you nominate to change, the next dialog box will allow you to change the 9 parameters listed "
            "in "
            "Bandex Instructions.  It is suggested that you have a copy of the instructions while tackling "
            "these "
            "choices." },
        { 320, 1, "Please now confirm that you wish to change the program to include the new parameters" },
        { 320, 2, "Please now confirm that you wish to save the program with no changes to the parameters" },
        { 325, 1, "Program has been set up for class use." },
        { 325, 2, "Program will now quit, and needs to be re-started for use." },
        { 330, 1, "(1)  Sequence length (bottom of range)" },
        { 330, 4, "(4)  Variability between gel runs" },
        { 330, 5, "Can use fragments" },
        { 330, 14, "No trial" },
        { 350, 1, "Save student instructions to:" },
        { 350, 2, "Student Instructions" },
        { 555, 1, "hmm,m." },
        { 600, 1, "TRIAL SEQUENCE" },
        { 600, 12, "Length =" },
        { 600, 15, "No more room for photos.  Discard one or more first" },
        { 600, 18, "No more than 2 enzymes" },
        { 600, 21, "Sorry!  No more samples possible" },
        { 600, 24, "Sorry.  Can't cut out partially digested fragments" },
        { 600, 28, "No DNA there!  Move cutter over a fragment" },
        { 600, 33,
            "You can start this exercise by pouring a gel.  Alternatively, start by checking the Answers "
            "menu." },
        { 600, 36, "Bandex.ini file must be either in same directory as program or in Windows directory" },
        { 600, 37, "Start with a trial?" },
        { 821, 2, "You can either:" },
        { 821, 3, "(1)  Reset the program, including password and parameters" },
        { 821, 4,
            "(2)  Start getting answers.  The program will allow you to put in student names or numbers, and "
            "will "
            "then show the correct map." },
        { 824, 2,
            "You have now been provided with a new sequence of DNA.  You may run as many gels as you like. "
            " " },
        { 824, 5,
            "To start/re-start on your unknown sequence, you will need to 'End Trial' from the Trial menu." },
        { 835, 2, "PLEASE NOTE" },
        { 835, 3, "The program has detected that you have LARGE FONTS selected." },
        { 835, 4, "The program should still run, but some screens may be inappropriately formatted." },
        { 1032, 1, "Whole DNA" },
        { 1038, 1, "-1" },
        { 1038, 2, "-2" },
        { 1041, 1, "12" },
        { 1041, 10, "583907" },
    };
    // On failure the key is printed so the entry can be found in the resource.
    for (const auto& c : cases)
        EXPECT_EQ(TableText(FindEntry(c.group, c.index)), c.text) << c.group << "/" << c.index;
}

// Every named message fetches the text it is named for, and every named
// set-up value its default.
TEST(StringTableData, EachNamedMessageAndSetUpValueIsItsText) {
    // The keys come from the named constants, so the test fails both when a constant names the
    // wrong index and when the text at that index changes.
    const struct {
        int32_t group, index;
        std::string text;
    } cases[] = {
        { message::kGroup, message::kTrialSequence, "TRIAL SEQUENCE" },
        { message::kGroup, message::kNameCaption, "Name" },
        { message::kGroup, message::kNumberCaption, "Number" },
        { message::kGroup, message::kSequenceLengthCaption, "Sequence length" },
        { message::kGroup, message::kShowMap, "&Show map" },
        { message::kGroup, message::kEndTrial, "&End trial" },
        { message::kGroup, message::kNewSequence, "&New sequence" },
        { message::kGroup, message::kSaveAnswersTo, "Save answers to" },
        { message::kGroup, message::kAnswersFileName, "Answers" },
        { message::kGroup, message::kStudentNameCaption, "Student Name:" },
        { message::kGroup, message::kStudentNumberCaption, "Student No." },
        { message::kGroup, message::kLengthCaption, "Length =" },
        { message::kGroup, message::kCircular, "CIRCULAR" },
        { message::kGroup, message::kLinear, "LINEAR" },
        { message::kGroup, message::kNoRoomForPhotos, "No more room for photos.  Discard one or more first" },
        { message::kGroup, message::kSavedAsGelPhoto, "Saved as gel photo" },
        { message::kGroup, message::kPhotoOfGel, "Photo of gel" },
        { message::kGroup, message::kNoMoreThanTwoEnzymes, "No more than 2 enzymes" },
        { message::kGroup, message::kNoDnaSelected, "No DNA selected" },
        { message::kGroup, message::kWholeDna, "Whole DNA" },
        { message::kGroup, message::kNoMoreSamples, "Sorry!  No more samples possible" },
        { message::kGroup, message::kStartTrial, "&Start trial" },
        { message::kGroup, message::kCannotCutMarker, "Can't cut out marker DNA" },
        { message::kGroup, message::kCannotCutPartial, "Sorry.  Can't cut out partially digested fragments" },
        { message::kGroup, message::kMovePipetteToSlot, "Click on pipette and move it to an empty slot" },
        { message::kGroup, message::kMoveCutterOverFragment,
            "Move the cutter over the fragment you wish to cut out" },
        { message::kGroup, message::kNotEnoughDna, "Not enough DNA there for a sample" },
        { message::kGroup, message::kNoDnaThere, "No DNA there!  Move cutter over a fragment" },
        { message::kGroup, message::kHideMap, "&Hide map" },
        { message::kGroup, message::kShowMapAgain, "&Show map" },
        { message::kGroup, message::kNominateAnEnzyme, "You need to nominate at least one enzyme" },
        { message::kGroup, message::kPourOrCheckAnswers,
            "You can start this exercise by pouring a gel.  Alternatively, start by checking the Answers "
            "menu." },
        { message::kGroup, message::kPasswordNotLost, "Please be sure that the password is not lost" },
        { message::kGroup, message::kPourFirst, "You should start by pouring a gel." },
        { message::kGroup, message::kSetupFileLocation,
            "Bandex.ini file must be either in same directory as program or in Windows directory" },
        { message::kGroup, message::kStartWithTrial, "Start with a trial?" },
        { parameter::kGroup, parameter::kSequenceLength, "12" },
        { parameter::kGroup, parameter::kSiteSpacing, "50" },
        { parameter::kGroup, parameter::kCircularPercent, "50" },
        { parameter::kGroup, parameter::kRunVariability, "0" },
        { parameter::kGroup, parameter::kNoFragments, "0" },
        { parameter::kGroup, parameter::kFullGelsOnly, "0" },
        { parameter::kGroup, parameter::kShowAnswers, "0" },
        { parameter::kGroup, parameter::kNoTutorial, "0" },
        { parameter::kGroup, parameter::kNoTrial, "0" },
        { parameter::kGroup, parameter::kPasswordHash, "583907" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableText(FindEntry(c.group, c.index)), c.text) << c.group << "/" << c.index;
    // The students' choice to save is no entry of the table: no record means no.
    EXPECT_EQ(FindEntry(parameter::kGroup, parameter::kStudentsMaySave), 0);
    // The checksum's key must resolve to some position; its value is checked in the checksum test
    // below.
    EXPECT_NE(FindEntry(parameter::kChecksumGroup, parameter::kChecksumIndex), 0);
}

// The pages this system shows, found the way the page lookup finds them:
// the first index of group 800 whose text is the page number.
TEST(StringTableData, PageDirectoryLeadsToEveryPageOfTheSystem) {
    // Each page maps to the group that should hold it: 800 plus the first index of group 800 whose
    // text equals the page number.
    const std::map<int32_t, int32_t> pageGroups
        = { { 298, 821 }, { 299, 822 }, { 300, 823 }, { 301, 824 }, { 701, 825 }, { 799, 835 } };
    for (const auto& [page, group] : pageGroups) {
        int32_t found = 0;
        // The scan stops at the first text that is empty or not all digits, so it never reads past
        // the run of numeric directory entries; e.g. text "298" at index 21 gives group 821.
        for (int32_t k = 1;; ++k) {
            const std::string text(TableText(FindEntry(800, k)));
            // Checked before stoi, so stoi only ever sees a non-empty string of digits.
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) break;
            if (std::stoi(text) == page) {
                found = 800 + k;
                break;
            }
        }
        EXPECT_EQ(found, group) << "page " << page;
    }
    // Directory indexes 1 to 20 hold pages 200 to 219 in order, which sends those pages to groups
    // 801 to 820.
    for (int32_t k = 1; k <= 20; ++k) EXPECT_EQ(TableText(FindEntry(800, k)), std::to_string(199 + k));
}

// The set-up's checksum: the sum over i of ((11 - i)^2 * v_i) rem 256,
// the remainder keeping the sign of the product.
TEST(StringTableData, SetupChecksumOfTheDefaultsIsStoredAt1038_3) {
    int64_t sum = 0;
    for (int32_t i = 1; i <= 10; ++i) {
        const int64_t value = std::stoll(std::string(TableText(FindEntry(1041, i))));
        // C++ % truncates toward zero, which keeps the product's sign as the rule requires; e.g.
        // index 1 holding "12" adds (100 * 12) % 256 = 1200 % 256 = 176, index 10 holding "583907"
        // adds 583907 % 256 = 227, and indexes 2 to 9 must supply the remaining 338.
        sum += ((11 - i) * (11 - i) * value) % 256;
    }
    // The fixed total is checked as well as the stored one, so a change to the defaults fails here
    // even if 1038/3 was updated to match it.
    EXPECT_EQ(sum, 741);
    EXPECT_EQ(TableText(FindEntry(1038, 3)), std::to_string(sum));
}

// FindEntry must invert EntryKey at every position, first and last included.
TEST(FindEntry, FindsEveryPositionByItsKey) {
    for (int32_t p = 1; p <= kStringTableSize; ++p) {
        const auto [group, index] = EntryKey(p);
        EXPECT_EQ(FindEntry(group, index), p) << group << "/" << index;
    }
}

TEST(FindEntry, MissingIndexesAndUnknownGroupsGiveZero) {
    // Every gap the catalogue names in a page group must give 0, not a neighbouring entry.
    for (const auto& [group, missing] : kPageMissing)
        for (int32_t index : missing) EXPECT_EQ(FindEntry(group, index), 0) << group << "/" << index;
    // The eleven gaps of group 823, plus 102, one past its last index.
    for (int32_t index : { 3, 5, 12, 25, 32, 48, 57, 61, 68, 77, 94, 102 })
        EXPECT_EQ(FindEntry(823, index), 0);
    // Covers index 0 and negatives, one past a group's end, groups between and outside the table's
    // groups, and the int32 extremes.
    const struct {
        int32_t group, index;
    } absent[] = { { 200, 4 }, { 200, 0 }, { 200, 10 }, { 221, 2 }, { 600, 38 }, { 600, 0 }, { 1041, 11 },
        { 1041, 0 }, { 1038, 4 }, { 100, 1 }, { 0, 0 }, { -5, 1 }, { 199, 1 }, { 201, 1 }, { 789, 1 },
        { 1042, 1 }, { 1050, 1 }, { 5000, 10 }, { 340, 1 }, { 1036, 1 }, { INT32_MIN, 1 },
        { INT32_MAX, INT32_MAX }, { 600, -1 }, { 800, 36 } };
    for (const auto& a : absent) EXPECT_EQ(FindEntry(a.group, a.index), 0) << a.group << "/" << a.index;
}

TEST(FindEntry, GroupBoundariesResolveOnBothSides) {
    const auto groups = TableGroups();
    // Stops one short of the last group so next always points at a real group.
    for (auto it = groups.begin(); std::next(it) != groups.end(); ++it) {
        const auto next = std::next(it);
        const int32_t last = FindEntry(it->first, it->second.back());
        EXPECT_GT(last, 0);
        // Consecutive groups occupy consecutive positions: the next group's first index sits right
        // after this group's last.
        EXPECT_EQ(FindEntry(next->first, next->second.front()), last + 1) << "after group " << it->first;
        // One past the end of a group, and one before its start, are not entries.
        EXPECT_EQ(FindEntry(it->first, it->second.back() + 1), 0) << it->first;
        // For a group starting at index 1 this probes index 0.
        EXPECT_EQ(FindEntry(next->first, next->second.front() - 1), 0) << next->first;
    }
}

TEST(FindEntry, SearchStaysInsideSmallTables) {
    // Three entries in key order; results are 1-based positions, so a hit on the last entry is 3
    // and 0 means not found.
    const std::vector<StringTableEntry> table = { { 5, 1, "a" }, { 5, 2, "b" }, { 7, 3, "c" } };
    EXPECT_EQ(FindEntryIn(table, 5, 1), 1);
    EXPECT_EQ(FindEntryIn(table, 5, 2), 2);
    EXPECT_EQ(FindEntryIn(table, 7, 3), 3);
    EXPECT_EQ(FindEntryIn(table, 7, 1), 0);
    EXPECT_EQ(FindEntryIn(table, 4, 1), 0); // below the first group: the probe must not reach position 0
    // Above the last group: the search must end with 0 rather than step past position 3.
    EXPECT_EQ(FindEntryIn(table, 8, 3), 0);
    // An empty table gives 0 for any key.
    EXPECT_EQ(FindEntryIn({}, 5, 1), 0);
}

TEST(ParseStringTable, ReportsAndSkipsBadLines) {
    // The comment and blank lines are skipped without error; the CRLF line is kept as "first"
    // without its carriage return; the duplicate key, the non-numeric group, the line lacking a
    // second tab and the key below its predecessor make the four errors; the spaced text keeps its
    // spaces; the last line, with no newline, gives an empty text.
    const ParsedStringTable table = ParseStringTable("# comment\n"
                                                     "\n"
                                                     "10\t1\tfirst\r\n"
                                                     "10\t1\tduplicate\n"
                                                     "x\t2\tnot a number\n"
                                                     "10\tno second tab\n"
                                                     "9\t5\tout of order\n"
                                                     "10\t2\t  spaced  \n"
                                                     "11\t1\t");
    // ASSERT so the indexed reads below stay inside the entries.
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[0].text, "first");
    EXPECT_EQ(table.entries[1].text, "  spaced  ");
    EXPECT_EQ(table.entries[2].text, "");
    EXPECT_EQ(table.errors.size(), 4u);
}

} // namespace
} // namespace bandex
