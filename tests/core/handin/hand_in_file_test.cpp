// The hand-in file: what reads as a map, what is refused and where, the
// bounds that keep any file small to read, and the text the student's window
// saves reading back as the same map.

#include "core/handin/hand_in_file.h"
#include "core/handin/hand_in_texts.h"
#include "core/strings/string_table.h"
#include "embedded_resource.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

constexpr int32_t kEcoRI = 5;
// The numbers 5 and 6 are the codes that parsing "EcoRI" and "HindIII" in kFranklinText must give,
// since the "as saved" row expects kFranklin.
constexpr int32_t kHindIII = 6;

// The fields in order are the name, the number, the circular flag, the length in base pairs, and
// the sites as enzyme and position. FormatHandIn must give exactly kFranklinText for this record.
const HandIn kFranklin { "Rosalind Franklin", 2124, false, 12970, { { kEcoRI, 1234 }, { kHindIII, 5678 } } };

const std::string kFranklinText = "Bandex map\n"
                                  "Student: Rosalind Franklin\n"
                                  "Number: 2124\n"
                                  "Form: linear\n"
                                  "Length: 12970\n"
                                  "EcoRI 1234\n"
                                  "HindIII 5678\n";

TEST(HandInFile, TheTableParsesCleanly) {
    // The hand-in messages come from an embedded string table. The table must parse with no
    // errors, and every entry must belong to the hand-in group.
    const ParsedStringTable table = ParseStringTable(EmbeddedResource(hand_in_text::kResource));
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    for (const StringTableEntry& entry : table.entries) EXPECT_EQ(entry.group, hand_in_text::kGroup);
}

TEST(HandInFile, GoodFilesRead) {
    // Twenty ASCII letters plus twenty "é", which take two bytes each in UTF-8, make 40 characters
    // but 60 bytes. The name passes only if the limit counts characters.
    std::string fortyCharacters(20, 'a');
    for (int i = 0; i < 20; ++i) fortyCharacters += "\u00e9";
    const struct {
        const char* what;
        std::string text;
        HandIn expected;
    } rows[] = {
        { "as saved", kFranklinText, kFranklin },
        { "a byte-order mark, CR LF, notes, blank lines and blanks around values",
            "\xEF\xBB\xBF# handed in on Monday\r\n\r\nBandex map\r\nStudent: Rosalind Franklin\r\n"
            "  Number:   2124 \r\n# the form\r\nForm:\tlinear\r\nLength: 12970\r\n\r\n"
            "ecori   1234\r\n   # two more to check\r\nHINDIII\t5678\r\n\r\n",
            kFranklin },
        { "a student known by number, a circle, no line end at the last line",
            "Bandex map\nNumber: 9999\nForm: circular\nLength: 500\nXhoI 0\nApaI 500",
            { "", 9999, true, 500, { { 12, 0 }, { 1, 500 } } } },
        { "no sites", "Bandex map\nNumber: 1000\nForm: linear\nLength: 1000999\n",
            { "", 1000, false, 1000999, {} } },
        { "a name kept with its blanks, after the one that follows the key",
            "Bandex map\nStudent:  Ann  \nNumber: 1234\nForm: linear\nLength: 10\n",
            { " Ann  ", 1234, false, 10, {} } },
        { "a name of 40 characters, counted as characters, not bytes",
            "Bandex map\nStudent: " + fortyCharacters + "\nNumber: 1234\nForm: linear\nLength: 10\n",
            { fortyCharacters, 1234, false, 10, {} } },
    };
    // The rows also pin the edges that are allowed: a position equal to the length (ApaI 500 on a
    // molecule of 500), the largest length 1000999, and XhoI and ApaI read as enzymes 12 and 1.
    for (const auto& row : rows) {
        const HandInParse parse = ParseHandIn(row.text);
        // ASSERT ends the whole test at the first row that fails to parse, so later rows are not
        // checked after it.
        ASSERT_TRUE(parse.handIn) << row.what << ": line " << parse.problem.line << ", " << parse.problem.why;
        EXPECT_EQ(*parse.handIn, row.expected) << row.what;
    }
}

// Each kind of damage, with the line it is found on and a part of the reason.
TEST(HandInFile, DamagedFilesAreRefusedWithTheLineAndWhy) {
    const std::string head = "Bandex map\nNumber: 2124\nForm: linear\nLength: 1000\n"; // sites from line 5
    const std::string seventeen = [] {
        std::string s;
        for (int i = 1; i <= 17; ++i) s += "EcoRI " + std::to_string(i * 10) + "\n";
        return s;
    }();
    // The reason must hold exactly 40 of the 5000 digits between the quotes, so a long value is
    // cut before it is quoted.
    const std::string quotedInPart = "not \"" + std::string(40, '7') + "\"";
    const struct {
        const char* what;
        std::string text;
        int32_t line;
        const char* why;
    } rows[] = {
        { "another heading", "Bandex maps\nNumber: 2124\n", 1, "expected \"Bandex map\"" },
        { "the heading after a note", "# hand-in\nStudent: Ann\n", 2, "expected \"Bandex map\"" },
        { "no number", "Bandex map\nForm: linear\n", 2, "expected the student's number" },
        { "a second name", "Bandex map\nStudent: Ann\nStudent: Bo\n", 3, "expected the student's number" },
        { "a number too small", "Bandex map\nNumber: 999\n", 2, "1000 to 9999, not \"999\"" },
        { "a number too large", "Bandex map\nNumber: 10000\n", 2, "1000 to 9999, not \"10000\"" },
        { "a number that is none", "Bandex map\nNumber: 21x4\n", 2, "not \"21x4\"" },
        { "an empty name", "Bandex map\nStudent: \n", 2, "gives no name" },
        { "a name of 41 characters", "Bandex map\nStudent: " + std::string(41, 'a') + "\n", 2,
            "longer than 40 characters" },
        { "no form", "Bandex map\nNumber: 2124\nLength: 1000\n", 3, "expected the map's form" },
        { "another form", "Bandex map\nNumber: 2124\nForm: round\n", 3,
            "\"linear\" or \"circular\", not \"round\"" },
        { "no length", "Bandex map\nNumber: 2124\nForm: linear\nEcoRI 5\n", 4,
            "expected the molecule's length" },
        { "a length of 0", "Bandex map\nNumber: 2124\nForm: linear\nLength: 0\n", 4,
            "1 to 1000999 base pairs, not \"0\"" },
        { "a length too long", "Bandex map\nNumber: 2124\nForm: linear\nLength: 1001000\n", 4,
            "not \"1001000\"" },
        { "a site without a position", head + "EcoRI\n", 5, "expected a site" },
        { "a site with two positions", head + "EcoRI 12 34\n", 5, "expected a site" },
        { "an unknown enzyme", head + "EcoRV 12\n", 5, "\"EcoRV\" is not one of the twelve enzymes" },
        { "a one-letter code", head + "E 12\n", 5, "\"E\" is not one of the twelve enzymes" },
        { "a heading line among the sites", head + "EcoRI 12\nNumber: 2125\n", 6, "\"Number:\" is not one" },
        { "a negative position", head + "EcoRI -1\n", 5, "0 to 1000 (the length), not \"-1\"" },
        { "a position past the length", head + "EcoRI 1001\n", 5, "not \"1001\"" },
        { "a position that is none", head + "EcoRI 1e3\n", 5, "not \"1e3\"" },
        { "a seventeenth site of one enzyme", head + seventeen, 21, "more than 16 sites of EcoRI" },
        { "a line that is not UTF-8", head + "EcoRI 12\n# caf\xE9\n", 6, "not UTF-8 text" },
        { "a long value is quoted in part", "Bandex map\nNumber: " + std::string(5000, '7') + "\n", 2,
            quotedInPart.c_str() },
        // The file as a whole.
        { "an empty file", "", 0, "holds no map" },
        { "nothing but notes", "\xEF\xBB\xBF\r\n# a note\r\n  \t\r\n", 0, "holds no map" },
        { "the heading alone", "Bandex map\n", 0, "ends before the student's number" },
        { "a name alone", "Bandex map\nStudent: Ann\n", 0, "ends before the student's number" },
        { "no form at the end", "Bandex map\nNumber: 2124\n", 0, "ends before the map's form" },
        { "no length at the end", "Bandex map\nNumber: 2124\nForm: linear\n", 0,
            "ends before the molecule's length" },
    };
    // The reason is matched as a substring, so each row pins only part of the message, while the
    // line must match exactly.
    for (const auto& row : rows) {
        const HandInParse parse = ParseHandIn(row.text);
        EXPECT_FALSE(parse.handIn) << row.what;
        EXPECT_EQ(parse.problem.line, row.line) << row.what << ": " << parse.problem.why;
        EXPECT_NE(parse.problem.why.find(row.why), std::string::npos)
            << row.what << ": " << parse.problem.why;
    }
}

TEST(HandInFile, AFileLargerThanAHandInIsRefusedBeforeItsLinesAreRead) {
    // A million lines, each a good site: only the size refuses it.
    std::string text = "Bandex map\nNumber: 2124\nForm: linear\nLength: 1000\n";
    // Each "EcoRI 1\n" is 8 bytes, so reserving ahead avoids growing a string of about 8 MB step
    // by step.
    text.reserve(text.size() + 1'000'000 * 8);
    for (int i = 0; i < 1'000'000; ++i) text += "EcoRI 1\n";
    const HandInParse parse = ParseHandIn(text);
    EXPECT_FALSE(parse.handIn);
    EXPECT_EQ(parse.problem, (HandInProblem { 0, "is larger than 65536 bytes, too large for a hand-in" }));
    // Right at the limit the size is no reason: the file is read, and here
    // the eighteenth site is refused.
    std::string full = text.substr(0, kHandInFileMaxBytes);
    EXPECT_EQ(ParseHandIn(full).problem.line, 21);
}

TEST(HandInFile, TheSavedTextIsTheLayoutAndReadsBackTheSame) {
    EXPECT_EQ(FormatHandIn(kFranklin), kFranklinText);

    // This record sits at the bounds. It has a name with non-ASCII letters and doubled and
    // trailing blanks, the largest length, and the most sites for every enzyme, listed from the
    // highest enzyme down, so the round trip must keep their order.
    HandIn crowded { "\u00c5sa  Lindstr\u00f6m ", 1000, true, kHandInLengthMax, {} };
    for (int32_t enzyme = kEnzymeCount; enzyme >= 1; --enzyme) {
        for (int32_t k = 0; k < kHandInSitesPerEnzymeMax; ++k)
            crowded.sites.push_back({ enzyme, k * 1000 + enzyme });
    }
    // The last site pushed (enzyme 1) is moved to the largest length, which checks that a position
    // equal to the length survives the round trip.
    crowded.sites.back().position = kHandInLengthMax;
    // These records cover an empty name, a length of 1 with sites at both ends, and a duplicate
    // site, which must come back as two sites.
    const HandIn records[] = {
        kFranklin,
        { "", 9999, true, 1, { { 3, 0 }, { 3, 1 } } },
        { " leading blank", 4321, false, 200, { { 7, 100 }, { 7, 100 } } },
        crowded,
    };
    for (const HandIn& record : records) {
        const HandInParse parse = ParseHandIn(FormatHandIn(record));
        ASSERT_TRUE(parse.handIn) << record.studentName << ": " << parse.problem.why;
        EXPECT_EQ(*parse.handIn, record) << record.studentName;
    }
    // Even this crowded record saves to less than the size limit, so a hand-in at these bounds is
    // not refused for its size.
    EXPECT_LT(FormatHandIn(crowded).size(), kHandInFileMaxBytes);

    // A line break in a name is saved as a blank, which gives the same number.
    const HandIn broken { "Ann\nLee", 1234, false, 100, {} };
    // A line break in the name would otherwise split the name line. The saved text turns it into a
    // blank.
    const HandInParse parse = ParseHandIn(FormatHandIn(broken));
    ASSERT_TRUE(parse.handIn);
    EXPECT_EQ(parse.handIn->studentName, "Ann Lee");
    // NumberOfName gives the same number for both spellings, so the name check during grading is
    // not changed by the blank.
    EXPECT_EQ(NumberOfName("Ann Lee"), NumberOfName("Ann\nLee"));
}

TEST(HandInFile, AFileThatCannotBeReadIsRefusedAsAWhole) {
    using Status = FileRead::Status;
    const struct {
        Status status;
        const char* why;
    } rows[] = {
        { Status::Missing, "does not exist" },
        { Status::Unreadable, "cannot be read" },
        { Status::ReadFailed, "cannot be read" },
        { Status::Folder, "is a folder, not a hand-in" },
        { Status::NotRegular, "is not a regular file" },
        { Status::TooLarge, "is larger than 65536 bytes, too large for a hand-in" },
    };
    for (const auto& row : rows) {
        // For a failed read only the status matters. The text is empty and each status becomes a
        // line-0 problem; Unreadable and ReadFailed share one reason.
        const HandInParse parse = HandInFromFile({ row.status, "", 0 });
        EXPECT_FALSE(parse.handIn);
        EXPECT_EQ(parse.problem, (HandInProblem { 0, row.why }));
    }
    // A successful read parses its text the same way ParseHandIn does, and the result is compared
    // with the record directly.
    EXPECT_EQ(HandInFromFile({ Status::Read, kFranklinText, 0 }).handIn, kFranklin);

    EXPECT_EQ(HandInProblemMessage("maps/ann.txt", { 0, "does not exist" }),
        "the hand-in maps/ann.txt does not exist");
    EXPECT_EQ(HandInProblemMessage("maps/ann.txt", { 7, "not UTF-8 text" }),
        "the hand-in maps/ann.txt, line 7: not UTF-8 text");
}

TEST(HandInFile, AHandInIsAMoleculeForTheMapDrawing) {
    // The sites are out of order, and one EcoRI site sits at the full length of the circle.
    const HandIn circle { "", 1234, true, 1000, { { kHindIII, 700 }, { kEcoRI, 1000 }, { kEcoRI, 300 } } };
    const Molecule m = MoleculeOfHandIn(circle);
    EXPECT_TRUE(m.circular);
    EXPECT_EQ(m.length, 1000);
    // The site arrays are indexed from 1. Index 0 holds 0 and index siteCount + 1 holds the
    // length. The site at 1000 becomes 0 and sorts first, giving 0, 300, 700.
    ASSERT_EQ(m.siteCount, 3);
    // The circle's full length is its origin.
    EXPECT_EQ((std::vector<int32_t> { m.sitePositions[0], m.sitePositions[1], m.sitePositions[2],
                  m.sitePositions[3], m.sitePositions[4] }),
        (std::vector<int32_t> { 0, 0, 300, 700, 1000 }));
    EXPECT_EQ((std::vector<int32_t> { m.siteEnzymes[1], m.siteEnzymes[2], m.siteEnzymes[3] }),
        (std::vector<int32_t> { kEcoRI, kEcoRI, kHindIII }));
    // sitesPerEnzyme is indexed by enzyme code and counts the sites of each enzyme.
    EXPECT_EQ(m.sitesPerEnzyme[kEcoRI], 2);
    EXPECT_EQ(m.sitesPerEnzyme[kHindIII], 1);
    // On a line a site at the full length stays at 1000 and is not moved to the origin.
    EXPECT_EQ(MoleculeOfHandIn({ "", 1234, false, 1000, { { kEcoRI, 1000 } } }).sitePositions[1], 1000);
}

} // namespace
} // namespace bandex
