// The set-up store's record lines, read and written.

#include "core/strings/setup_store_codec.h"

#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

// A record is S (active) or T (inactive), then group/index/text. The text is all that follows the
// second slash: slashes and blanks are kept, and a trailing CR LF is dropped. Leading zeros and
// index 0 are accepted.
TEST(SetupStoreCodec, ReadsRecordLines) {
    const struct {
        const char* line;
        int32_t group, index;
        bool active;
        const char* text;
    } cases[] = {
        { "S1041/3/60", 1041, 3, true, "60" },
        { "T300/1/2102", 300, 1, false, "2102" },
        { "S1041/10/-1234567", 1041, 10, true, "-1234567" },
        { "S1038/3/", 1038, 3, true, "" },
        { "T300/2/a/b//c", 300, 2, false, "a/b//c" },
        { "T300/3/  two blanks  ", 300, 3, false, "  two blanks  " },
        { "S1041/1/12\r\n", 1041, 1, true, "12" },
        { "S0001041/007/x", 1041, 7, true, "x" },
        { "S1041/0/x", 1041, 0, true, "x" },
        // Blanks before a record are indentation.
        { "  S1041/3/60", 1041, 3, true, "60" },
        { "\t T300/1/2\r\n", 300, 1, false, "2" },
    };
    for (const auto& c : cases) {
        const auto record = ParseSetupStoreLine(c.line);
        ASSERT_TRUE(record.has_value()) << c.line;
        EXPECT_EQ(record->group, c.group) << c.line;
        EXPECT_EQ(record->index, c.index) << c.line;
        EXPECT_EQ(record->active, c.active) << c.line;
        // A record that has been read never has keep set.
        EXPECT_FALSE(record->keep) << c.line;
        EXPECT_EQ(record->text, c.text) << c.line;
    }
}

TEST(SetupStoreCodec, IgnoresLinesThatAreNotRecords) {
    // These are refused: a lower-case or other letter, missing or empty parts, a sign or blank in
    // a number, group 0, and numbers too large for int32.
    for (const char* line : { "", "S", "T", "S1041", "S1041/", "S1041/3", "Sx/1/2", "S1041/x/2", "S/1/2",
             "S1041//2", "s1041/3/60", "X1041/3/60", "Set up for Biology 101", "Term 2", "  Tuesday",
             "S-1041/3/60", "S1041/-3/60", "S+1041/3/60", "S0/3/60", "S 1041/3/60", "S1041/3 /60",
             "S99999999999/1/x", "S1041/99999999999/x", "# comment", "[Bandex]" })
        EXPECT_FALSE(ParseSetupStoreLine(line).has_value()) << '"' << line << '"';
}

// A line is a record only if, after blanks, it starts with S or T and a digit. Other lines are
// notes and count for nothing. A record-like line that fails to parse is damage, and only the
// first is reported.
TEST(SetupStoreCodec, NotesAreIgnoredAndTheFirstDamagedRecordIsFound) {
    using Fault = SetupStoreBadLine::Fault;
    const struct {
        const char* text;
        int records;
        int lineNumber; // of the first damaged record; 0: none
        const char* line;
        // Most damage cases are plain non-records, so that fault is the default.
        Fault fault = Fault::NotARecord;
    } cases[] = {
        { "", 0, 0, "" },
        { "\n\n", 0, 0, "" },
        { "Class 3B, spring term\nask the office for the password\n", 0, 0, "" }, // notes only
        { "S1041/3/60", 1, 0, "" },
        { "S1041/3/60\r\n\r\n \t\r\nT300/1/2\r\n", 2, 0, "" },
        { "\xEF\xBB\xBFS1041/3/60\n", 1, 0, "" }, // a byte-order mark left by an editor
        // Notes at the top, in the middle and at the end count for nothing.
        { "[Bandex]\nS1041/3/60\n", 1, 0, "" },
        { "# the class of 3B\r\nS1041/3/60\r\n\r\nnonsense\r\nS1041/4/0\r\nmore\r\n", 2, 0, "" },
        // Only "S" or "T" and a digit, after any blanks, is a record; the
        // byte-order mark counts only at the very start.
        { "s1041/3/60\n \tS1041/3/60\nS1041/3/60\n\xEF\xBB\xBFS1041/3/60\n", 2, 0, "" },
        { "Set up for Biology 101\r\nTerm 2\r\nSunday classes\r\nS1041/3/60\r\n", 1, 0, "" },
        { "T300/1/2\nThe password: ask the office\n", 1, 0, "" },
        // A line that looks like a record but is none is damage.
        { "S1041/3/60\nS1041/3\n", 1, 2, "S1041/3" },
        { "S1041/3/60\nS0/1/x", 1, 2, "S0/1/x" },
        { "note\nT300//x\r\nS1041/3/60\n", 0, 2, "T300//x" },
        { "S1041/x/60\n", 0, 1, "S1041/x/60" },
        { "Term 2\n  S1041/3 60\r\n", 0, 2, "  S1041/3 60" },
        // The password hash and the checksum are numbers; a page line of the
        // same group and index is no value.
        { "S1041/3/60\nS1041/10/\r\n", 1, 2, "S1041/10/", Fault::HashNotANumber },
        { "S1041/10/58390x\n", 0, 1, "S1041/10/58390x", Fault::HashNotANumber },
        { "S1041/10/1234567\nS1041/10/none\n", 1, 2, "S1041/10/none", Fault::HashNotANumber },
        { "S1038/3/\n", 0, 1, "S1038/3/", Fault::ChecksumNotANumber },
        { "S1041/10/-1234567\nS1041/10/ 42 \nS1038/3/+7\nT1041/10/\nS1041/11/\n", 5, 0, "" },
    };
    for (const auto& c : cases) {
        const SetupStoreCheck check = CheckSetupStoreText(c.text);
        EXPECT_EQ(check.records, c.records) << c.text;
        // A lineNumber of 0 marks a case that must report no damage.
        if (c.lineNumber == 0) {
            EXPECT_FALSE(check.damaged) << c.text;
            continue;
        }
        ASSERT_TRUE(check.damaged) << c.text;
        EXPECT_EQ(check.damaged->lineNumber, c.lineNumber) << c.text;
        // The damaged text is the line as written: indentation is kept and the CR is dropped.
        EXPECT_EQ(check.damaged->text, c.line);
        EXPECT_EQ(check.damaged->fault, c.fault) << c.text;
    }
}

TEST(SetupStoreCodec, LoadingSkipsAByteOrderMark) {
    IndexedStrings strings;
    InitTextTables(strings);
    // The byte-order mark is skipped, so the first line still loads as 1041/3.
    const auto result = LoadSetupStore(strings, "\xEF\xBB\xBFS1041/3/60\r\n");
    EXPECT_EQ(result.loadedRecords, 1);
    EXPECT_EQ(FetchIndexedString(strings, 1041, 3, nullptr), "60");
}

TEST(SetupStoreCodec, CutsLongTextsTo255Characters) {
    const std::string line = "T300/2/" + std::string(400, 'a');
    const auto record = ParseSetupStoreLine(line);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->text, std::string(255, 'a'));

    // Writing cuts the text to 255 characters too, so a line read back never exceeds what was
    // stored.
    StringOverride longRecord { 1041, 1, true, true, std::string(300, 'b') };
    EXPECT_EQ(FormatSetupStoreLine(longRecord), "S1041/1/" + std::string(255, 'b'));
}

// keep is not compared, because reading always gives false.
TEST(SetupStoreCodec, WritesRecordsThatReadBackTheSame) {
    const StringOverride records[] = {
        { 1041, 3, true, true, "60" },
        { 1041, 10, true, true, "-2147483648" },
        { 300, 1, false, true, "2102" },
        { 300, 4, false, true, "a/b" },
        { 1038, 3, true, true, "" },
    };
    for (const StringOverride& record : records) {
        const std::string line = FormatSetupStoreLine(record);
        const auto back = ParseSetupStoreLine(line);
        ASSERT_TRUE(back.has_value()) << line;
        EXPECT_EQ(back->group, record.group);
        EXPECT_EQ(back->index, record.index);
        EXPECT_EQ(back->active, record.active);
        EXPECT_EQ(back->text, record.text);
    }
    EXPECT_EQ(FormatSetupStoreLine({ 1041, 3, true, true, "60" }), "S1041/3/60");
    EXPECT_EQ(FormatSetupStoreLine({ 300, 1, false, true, "2102" }), "T300/1/2102");
}

TEST(SetupStoreCodec, LineBreaksInATextCannotSplitTheRecord) {
    // A line break or CR becomes a blank. Otherwise the text would write a second record,
    // S1041/10/1, into the file.
    const std::string line = FormatSetupStoreLine({ 300, 2, false, true, "one\nS1041/10/1\r" });
    EXPECT_EQ(line, "T300/2/one S1041/10/1 ");
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// Records are dropped when keep is false (1041/1) or when the group is 0 or negative. The rest
// stay in vector order.
TEST(SetupStoreCodec, StoreLinesAreTheKeptRecordsWithAPositiveGroupInStoreOrder) {
    IndexedStrings strings;
    strings.overrides = {
        { 1041, 10, true, true, "99" },
        { 1041, 1, true, false, "4" },
        { 0, 0, false, true, "" },
        { 300, 1, false, true, "2" },
        { -3, 1, true, true, "no" },
        { 1038, 3, true, true, "741" },
    };
    EXPECT_EQ(
        SetupStoreLines(strings), (std::vector<std::string> { "S1041/10/99", "T300/1/2", "S1038/3/741" }));
}

TEST(SetupStoreCodec, LoadingReplacesTheStoreAndStopsAtItsCapacity) {
    IndexedStrings strings;
    InitTextTables(strings);
    // This record must vanish on loading: afterwards 1041/1 answers with the table's "12".
    strings.overrides = { { 1041, 1, true, true, "old" } };

    std::string file = "[Bandex]\r\nS1041/3/60\r\nnonsense\r\n  T300/1/2\r\nS1041/3\r\nTerm 2\r\n";
    auto result = LoadSetupStore(strings, file);
    EXPECT_EQ(result.loadedRecords, 2);
    // The ignored lines are the three notes and the damaged "S1041/3", which is counted but not
    // kept as a note. Notes lose their CR.
    EXPECT_EQ(result.ignoredLines, 4);
    EXPECT_EQ(result.refusedLines, 0);
    // The notes are kept as they stand, to be written back; a damaged record is no note.
    EXPECT_EQ(result.notes, (std::vector<std::string> { "[Bandex]", "nonsense", "Term 2" }));
    ASSERT_EQ(strings.overrides.size(), 2u);
    EXPECT_EQ(FetchIndexedString(strings, 1041, 3, nullptr), "60");
    EXPECT_EQ(FetchIndexedString(strings, 1041, 1, nullptr), "12");
    EXPECT_FALSE(strings.overrides[0].keep);

    file.clear();
    // The file holds 205 records, which is five more than the store holds.
    for (int i = 1; i <= 205; ++i)
        file += "S1041/" + std::to_string(100 + i) + "/" + std::to_string(i) + "\n";
    result = LoadSetupStore(strings, file);
    EXPECT_EQ(result.loadedRecords, 200);
    EXPECT_EQ(result.refusedLines, 5);
    // The last record kept is the 200th line, so loading keeps the file's order and drops the
    // tail.
    EXPECT_EQ(strings.overrides.back().text, "200");
}

} // namespace
} // namespace bandex
