/*
 * Checks AppendTeacherAnswers, which appends a teacher's answer block for a molecule. The block
 * holds a "$" heading, the name or trial caption and the student number, the length and form, a
 * listing of the shown sites with fragment sizes between them, and the sites per enzyme. Showing
 * builds the settings, Block captures the text, and Listing cuts out the site listing for the
 * table-driven cases. Captions come from the indexed strings or from the header passed in.
 */
#include "core/bench/molecule_builder.h"
#include "core/files/map_text.h"
#include "core/graphics/map_origin.h"
#include "core/strings/indexed_strings.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace bandex {
namespace {

using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;

// An enzyme number that neither test molecule has sites for.
constexpr int32_t kHindIII = 6;

// Both molecules are 12000 long with EcoRI at 1000 and 9000 and BamHI at 4000. Only whether they
// are circular differs.
const Molecule kCircle = MakeMolecule(12000, true, { { 1000, kEcoRI }, { 4000, kBamHI }, { 9000, kEcoRI } });
const Molecule kLine = MakeMolecule(12000, false, { { 1000, kEcoRI }, { 4000, kBamHI }, { 9000, kEcoRI } });

MapSettings Showing(std::initializer_list<int32_t> enzymes, int32_t mirror = 1) {
    MapSettings settings;
    // shownEnzymes counts from zero, so enzyme e is stored at e - 1.
    for (const int32_t e : enzymes) settings.shownEnzymes[e - 1] = true;
    settings.mirror = mirror;
    return settings;
}

// The default header is not a trial, has an empty name and uses student number 2309.
std::string Block(
    const Molecule& m, MapSettings settings, const MapTextHeader& header = { false, "", 2309 }) {
    std::string out;
    AppendTeacherAnswers(out, m, settings, header);
    return out;
}

// The site listing: the lines between the form line and "Number of sites per enzyme".
std::string Listing(const std::string& block) {
    // The listing starts past "LINEAR\r\n\r\n" (10 characters) or "CIRCULAR\r\n\r\n" (12
    // characters). It stops before "\r\nNumber", so the last site line keeps its own "\r\n".
    const std::size_t form = block.find("LINEAR\r\n\r\n") != std::string::npos
        ? block.find("LINEAR\r\n\r\n") + 10
        : block.find("CIRCULAR\r\n\r\n") + 12;
    const std::size_t end = block.find("\r\nNumber of sites per enzyme");
    return block.substr(form, end - form);
}

TEST(MapText, WholeBlockForAStudentWithAName) {
    const std::string expected = "\r\n\r\n$\r\n"
                                 "Student Name:  Ada Lovelace\r\n"
                                 "Student No.    2309\r\n"
                                 "\r\n"
                                 "Length = 12000\r\n"
                                 "CIRCULAR\r\n"
                                 "\r\n"
                                 "           0   EcoRI\r\n"
                                 "                     3000\r\n"
                                 "        3000   BamHI\r\n"
                                 "                     5000\r\n"
                                 "        8000   EcoRI\r\n"
                                 "                     4000\r\n"
                                 "       12000   EcoRI\r\n"
                                 "\r\n"
                                 "Number of sites per enzyme\r\n"
                                 "\r\n"
                                 "   BamHI         1\r\n"
                                 "   EcoRI         2\r\n"
                                 "   HindIII       0\r\n"
                                 "   Total         3\r\n";
    // With EcoRI as apex the circle is measured from the EcoRI at 1000, so BamHI at 4000 lists as
    // 3000, EcoRI at 9000 as 8000, and the walk closes at 12000. The fragments 3000 + 5000 + 4000
    // make 12000. The counts give EcoRI 2 (the origin is not counted twice) and HindIII 0.
    MapSettings settings = Showing({ kEcoRI, kBamHI, kHindIII });
    settings.apexEnzyme = kEcoRI;
    EXPECT_EQ(Block(kCircle, settings, { false, "Ada Lovelace", 2309 }), expected);
}

TEST(MapText, HeadingsForTrialsAndForStudentsWithoutAName) {
    // A trial prints the trial caption instead of the name and number lines, and ignores the name
    // it was given.
    EXPECT_TRUE(Block(kLine, Showing({ kEcoRI }), { true, "ignored", 2309 })
                    .starts_with("\r\n\r\n$\r\nTRIAL SEQUENCE\r\n\r\nLength = 12000"));
    // An empty name leaves out the Student Name line but keeps the number.
    EXPECT_TRUE(Block(kLine, Showing({ kEcoRI }), { false, "", 1000 })
                    .starts_with("\r\n\r\n$\r\nStudent No.    1000\r\n\r\nLength = 12000\r\n"));
}

// The name is cut to 30 characters, not 30 bytes, and never mid-character. For example, 28 'n's
// and three three-byte characters make 31 characters, so only two of the wide ones stay; 29 'n's
// plus é is exactly 30 and is kept whole.
TEST(MapText, TheAnswersRecordKeepsThirtyCharactersOfTheNameNeverHalfOfOne) {
    const std::string e = "\u00E9"; // two bytes in UTF-8
    const std::string z = "\u5B66"; // three bytes
    const struct {
        std::string name;
        std::string kept;
    } cases[] = {
        { std::string(40, 'n'), std::string(30, 'n') },
        { std::string(29, 'n') + e, std::string(29, 'n') + e },
        { std::string(29, 'n') + e + "x", std::string(29, 'n') + e },
        { std::string(30, 'n') + e, std::string(30, 'n') },
        { std::string(28, 'n') + z + z + z, std::string(28, 'n') + z + z },
    };
    for (const auto& c : cases) {
        const std::string block = Block(kLine, Showing({ kEcoRI }), { false, c.name, 1000 });
        EXPECT_NE(block.find("Student Name:  " + c.kept + "\r\nStudent No."), std::string::npos) << c.name;
    }
}

TEST(MapText, TheCaptionsAreTheIndexedStringsInForce) {
    IndexedStrings strings;
    InitTextTables(strings);
    EXPECT_EQ(MapTextCaptionsOf(strings).studentName, "Student Name:");
    EXPECT_EQ(MapTextCaptionsOf(strings).linear, "LINEAR");
    EXPECT_EQ(TableMapTextCaptions().trial, "TRIAL SEQUENCE");

    // Whatever the captions read, the block is written with them.
    MapTextHeader header { false, "Ada", 2309 };
    // The captions are, in order, the trial heading, name, number, length, circular and linear.
    // The name is followed by two spaces and the number by four.
    header.captions = { "PRACTICE", "Name:", "No.", "L =", "RING", "ROD" };
    EXPECT_TRUE(Block(kLine, Showing({ kEcoRI }), header)
                    .starts_with("\r\n\r\n$\r\nName:  Ada\r\nNo.    2309\r\n\r\nL = 12000\r\nROD\r\n\r\n"));
    header.trial = true;
    EXPECT_TRUE(Block(kCircle, Showing({ kEcoRI }), header)
                    .starts_with("\r\n\r\n$\r\nPRACTICE\r\n\r\nL = 12000\r\nRING\r\n\r\n"));
}

// One listing case: its test name, the molecule, the enzymes shown, the mirror sign, the apex
// enzyme (0 for none) and the expected listing text.
struct ListingCase {
    const char* name;
    const Molecule* molecule;
    std::vector<int32_t> shown;
    int32_t mirror;
    int32_t apex;
    std::string listing;
};

class Listings : public ::testing::TestWithParam<ListingCase> { };

TEST_P(Listings, WalkTheShownSites) {
    const ListingCase& c = GetParam();
    MapSettings settings;
    for (const int32_t e : c.shown) settings.shownEnzymes[e - 1] = true;
    settings.mirror = c.mirror;
    settings.apexEnzyme = c.apex;
    const std::string listing = Listing(Block(*c.molecule, settings));
    EXPECT_EQ(listing, c.listing);
    // The fragments (the lines without an enzyme) cover the whole molecule,
    // as on the map, unless the listing is the lone origin of a circle.
    int64_t fragments = 0;
    int lines = 0;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line); ++lines) {
        if (line.find_first_of("ABCDEHKMNPSX") == std::string::npos) fragments += std::stoll(line);
    }
    // The lone origin of a circle with nothing shown has no fragments, so the total is only
    // checked when there is more than one line.
    if (lines > 1) {
        EXPECT_EQ(fragments, c.molecule->length);
    }
}

// Mirroring measures in the other direction. On the circle with EcoRI apex at 1000, EcoRI 9000
// lies 1000 - 9000 + 12000 = 4000 down and BamHI 4000 lies 9000 down. On the line, positions
// become 12000 - p, so 9000, 4000 and 1000 list as 3000, 8000 and 11000. The last lambda makes
// each case's name the test name.
INSTANTIATE_TEST_SUITE_P(Table, Listings,
    ::testing::Values(
        ListingCase { "CircularMirroredWalksDownwardsAcrossZero", &kCircle, { kEcoRI, kBamHI }, -1, kEcoRI,
            "           0   EcoRI\r\n"
            "                     4000\r\n"
            "        4000   EcoRI\r\n"
            "                     5000\r\n"
            "        9000   BamHI\r\n"
            "                     3000\r\n"
            "       12000   EcoRI\r\n" },
        ListingCase { "CircularFromAnotherApex", &kCircle, { kEcoRI, kBamHI }, 1, kBamHI,
            "           0   BamHI\r\n"
            "                     5000\r\n"
            "        5000   EcoRI\r\n"
            "                     4000\r\n"
            "        9000   EcoRI\r\n"
            "                     3000\r\n"
            "       12000   BamHI\r\n" },
        // The apex's own enzyme not shown: the walk still returns to the origin.
        ListingCase { "CircularApexNotShownEndsAtTheOriginAtL", &kCircle, { kEcoRI }, 1, kBamHI,
            "           0   BamHI\r\n"
            "                     5000\r\n"
            "        5000   EcoRI\r\n"
            "                     4000\r\n"
            "        9000   EcoRI\r\n"
            "                     3000\r\n"
            "       12000   BamHI\r\n" },
        ListingCase { "CircularApexNotShownMirrored", &kCircle, { kEcoRI }, -1, kBamHI,
            "           0   BamHI\r\n"
            "                     3000\r\n"
            "        3000   EcoRI\r\n"
            "                     4000\r\n"
            "        7000   EcoRI\r\n"
            "                     5000\r\n"
            "       12000   BamHI\r\n" },
        ListingCase { "CircularApexNotShownWithOneShownSite", &kCircle, { kBamHI }, 1, kEcoRI,
            "           0   EcoRI\r\n"
            "                     3000\r\n"
            "        3000   BamHI\r\n"
            "                     9000\r\n"
            "       12000   EcoRI\r\n" },
        ListingCase { "CircularOneShownSiteGoesRoundOnce", &kCircle, { kBamHI }, 1, 0,
            "           0   BamHI\r\n"
            "                    12000\r\n"
            "       12000   BamHI\r\n" },
        ListingCase { "CircularNothingShownIsTheOriginAlone", &kCircle, { kHindIII }, 1, 0,
            "           0   EcoRI\r\n" },
        ListingCase { "LinearFromTheLeft", &kLine, { kEcoRI, kBamHI }, 1, 0,
            "                     1000\r\n"
            "        1000   EcoRI\r\n"
            "                     3000\r\n"
            "        4000   BamHI\r\n"
            "                     5000\r\n"
            "        9000   EcoRI\r\n"
            "                     3000\r\n" },
        ListingCase { "LinearMirroredFromTheRight", &kLine, { kEcoRI, kBamHI }, -1, 0,
            "                     3000\r\n"
            "        3000   EcoRI\r\n"
            "                     5000\r\n"
            "        8000   BamHI\r\n"
            "                     3000\r\n"
            "       11000   EcoRI\r\n"
            "                     1000\r\n" },
        ListingCase { "LinearNothingShownIsTheWholeLength", &kLine, { kHindIII }, 1, 0,
            "                    12000\r\n" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A length of 2000000000 still fits in int32_t, so even a ten-digit position leaves a positive
// right-hand fragment. For each position, the site and the fragments on both sides must match the
// snprintf layout.
TEST(MapText, PositionsAndSizesOfEveryWidthLineUp) {
    // One to ten digits: the site's position in 12 columns, the fragments
    // before and after it in 25, as printf lays them out.
    for (const int32_t position :
        { 7, 10, 99, 100, 12345, 9999999, 10000000, 99999999, 100000000, 1234567890 }) {
        const int32_t length = 2000000000;
        const std::string block
            = Block(MakeMolecule(length, false, { { position, kEcoRI } }), Showing({ kEcoRI }));
        char expected[128];
        std::snprintf(expected, sizeof expected, "%25d\r\n%12d   EcoRI\r\n%25d\r\n", position, position,
            length - position);
        EXPECT_EQ(Listing(block), expected) << position;
    }
}

TEST(MapText, WideNumbersAreWrittenWhole) {
    const Molecule big = MakeMolecule(1234567, false, { { 1000, kEcoRI } });
    const std::string block = Block(big, Showing({ kEcoRI }));
    // The length takes six columns after the caption. Seven digits fill them, so no space is left
    // after "=".
    EXPECT_NE(block.find("Length =1234567\r\n"), std::string::npos);
    // The right fragment, 1234567 - 1000 = 1233567, fills its 25 columns with 18 spaces and then
    // its 7 digits.
    EXPECT_NE(block.find("                  1233567\r\n"), std::string::npos);
}

} // namespace
} // namespace bandex
