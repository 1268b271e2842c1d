// Grading a handed-in map: sites found within the tolerance, one to one, in
// the alignment that fits best, and the score each finding earns.

#include "bench/molecule_builder.h"
#include "core/bench/molecule_generation.h"
#include "core/handin/map_grading.h"
#include "core/handin/site_matching.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;

// Tests the grading of a handed-in map against the true molecule. ClosestPairing chooses a
// one-to-one pairing within a distance limit. MapScore turns the counts and the checks of form and
// length into a score. GradeHandIn runs all of this and reports a MapGrade with the counts, the
// flags, the alignment it chose (plain, mirrored or turned), the score, and for each handed-in
// site the true site it was paired with. ToleranceBasePairs, AlignedPosition and generated
// molecules are checked as well.
constexpr int32_t kHindIII = 6;

// Every map built here carries the number 2124, and its name is empty unless one is given.
HandIn Map(bool circular, int32_t length, std::vector<HandInSite> sites, std::string name = "") {
    return { std::move(name), 2124, circular, length, std::move(sites) };
}

// The arguments are the rows, the columns, the distances in row order and the limit. Row 0 is 190
// from column 0 and 110 from column 1; row 1 is 490 and 190. Taking the 110 pair would leave row 1
// only 490, which is over 200. So the most pairs win first, and then the smallest total, 190 + 190
// = 380.
TEST(SiteMatching, PairsAsManyAsCanBeAndThenTheClosest) {
    // Rows 5190 and 5490, columns 5000 and 5300: the nearest true site of 5190
    // is 5300, but taking it leaves 5490 with nothing; both pair the other way.
    const SitePairing crossing = ClosestPairing(2, 2, { 190, 110, 490, 190 }, 200);
    EXPECT_EQ(crossing.columnOfRow, (std::vector<int32_t> { 0, 1 }));
    EXPECT_EQ(crossing.pairs, 2);
    EXPECT_EQ(crossing.totalDistance, 380);
    // More rows than columns: the closest row takes the one column.
    const SitePairing crowded = ClosestPairing(3, 1, { 50, 10, 300 }, 100);
    EXPECT_EQ(crowded.columnOfRow, (std::vector<int32_t> { -1, 0, -1 }));
    EXPECT_EQ(crowded.totalDistance, 10);
    // Nothing within the limit pairs nothing; nor does an empty side.
    EXPECT_EQ(ClosestPairing(1, 1, { 201 }, 200).pairs, 0);
    EXPECT_EQ(ClosestPairing(2, 0, {}, 200).columnOfRow, (std::vector<int32_t> { -1, -1 }));
}

TEST(MapGrading, TheScoreIsFormLengthAndTheSitesShare) {
    // The rows fit 10 points for the form, 10 for the length, and 80 times found divided by found
    // + missed + extra, rounded half up. An empty sum counts as the full 80.
    EXPECT_EQ(MapScore(true, true, 3, 0, 0), 100);
    EXPECT_EQ(MapScore(true, true, 0, 0, 0), 100); // no sites, none handed in
    EXPECT_EQ(MapScore(false, false, 0, 4, 2), 0);
    EXPECT_EQ(MapScore(true, false, 1, 2, 0), 37); // 10 + 26.7
    EXPECT_EQ(MapScore(false, true, 1, 0, 15), 15); // 10 + 5
    EXPECT_EQ(MapScore(true, true, 1, 0, 31), 23); // 20 + 2.5, half up
}

// A linear molecule of 10 000 bp (2 % is 200 bp) and a circular one.
const Molecule kLine = MakeMolecule(10000, false, { { 1000, kEcoRI }, { 4000, kBamHI }, { 9000, kEcoRI } });
// The EcoRI site at 9950 lies 50 bp before the origin, which the rows about turning and the origin
// need.
const Molecule kCircle
    = MakeMolecule(10000, true, { { 1000, kEcoRI }, { 4000, kBamHI }, { 6000, kHindIII }, { 9950, kEcoRI } });

// With 10000 bp the tolerance is 200 bp. A BamHI site at 4200 or 3800 is still found, while 4201
// or 3799 counts as one missed and one extra. The length error is given in tenths of a percent, so
// 10201 still reads as 20 but fails the length check.
TEST(MapGrading, EachFindingEarnsItsScore) {
    const std::vector<HandInSite> line { { kEcoRI, 1000 }, { kBamHI, 4000 }, { kEcoRI, 9000 } };
    // moved keeps both EcoRI sites right and places the BamHI site at the given position.
    const auto moved = [&](int32_t bamHI) {
        return std::vector<HandInSite> { { kEcoRI, 1000 }, { kBamHI, bamHI }, { kEcoRI, 9000 } };
    };
    // Rotated rows use handed = true + 2500 mod 10000, for example 9950 becomes 2450. Rotated and
    // mirrored rows use handed = 2500 − true mod 10000, for example 4000 becomes 8500.
    const struct {
        const char* what;
        HandIn handIn;
        const Molecule& truth;
        int32_t found, missed, extra;
        bool formRight, lengthRight;
        int32_t lengthTenths;
        bool mirrored;
        int32_t score;
    } rows[] = {
        { "perfect", Map(false, 10000, line), kLine, 3, 0, 0, true, true, 0, false, 100 },
        { "a site just inside", Map(false, 10000, moved(4200)), kLine, 3, 0, 0, true, true, 0, false, 100 },
        { "a site just inside, before", Map(false, 10000, moved(3800)), kLine, 3, 0, 0, true, true, 0, false,
            100 },
        { "a site just outside", Map(false, 10000, moved(4201)), kLine, 2, 1, 1, true, true, 0, false, 60 },
        { "a site just outside, before", Map(false, 10000, moved(3799)), kLine, 2, 1, 1, true, true, 0, false,
            60 },
        { "a site missing", Map(false, 10000, { { kEcoRI, 1000 }, { kBamHI, 4000 } }), kLine, 2, 1, 0, true,
            true, 0, false, 73 },
        { "a site too many",
            Map(false, 10000, { { kEcoRI, 1000 }, { kBamHI, 4000 }, { kHindIII, 6000 }, { kEcoRI, 9000 } }),
            kLine, 3, 0, 1, true, true, 0, false, 80 },
        { "the wrong enzyme", Map(false, 10000, { { kEcoRI, 1000 }, { kHindIII, 4000 }, { kEcoRI, 9000 } }),
            kLine, 2, 1, 1, true, true, 0, false, 60 },
        { "the wrong form", Map(true, 10000, line), kLine, 3, 0, 0, false, true, 0, false, 90 },
        { "the length just inside", Map(false, 10200, line), kLine, 3, 0, 0, true, true, 20, false, 100 },
        { "the length just outside", Map(false, 10201, line), kLine, 3, 0, 0, true, false, 20, false, 90 },
        { "the length short", Map(false, 9750, line), kLine, 3, 0, 0, true, false, -25, false, 90 },
        { "a line mirrored", Map(false, 10000, { { kEcoRI, 1000 }, { kBamHI, 6000 }, { kEcoRI, 9000 } }),
            kLine, 3, 0, 0, true, true, 0, true, 100 },
        { "nothing handed in", Map(false, 10000, {}), kLine, 0, 3, 0, true, true, 0, false, 20 },
        // The circle turned by 2500 bp, then also run the other way round.
        { "a circle rotated",
            Map(true, 10000, { { kEcoRI, 3500 }, { kBamHI, 6500 }, { kHindIII, 8500 }, { kEcoRI, 2450 } }),
            kCircle, 4, 0, 0, true, true, 0, false, 100 },
        { "a circle rotated and mirrored",
            Map(true, 10000, { { kEcoRI, 1500 }, { kBamHI, 8500 }, { kHindIII, 6500 }, { kEcoRI, 2550 } }),
            kCircle, 4, 0, 0, true, true, 0, true, 100 },
        // 9950 handed in as 30: 80 bp away across the origin.
        { "a site across the origin",
            Map(true, 10000, { { kEcoRI, 1000 }, { kBamHI, 4000 }, { kHindIII, 6000 }, { kEcoRI, 30 } }),
            kCircle, 4, 0, 0, true, true, 0, false, 100 },
        { "a circle given as a line",
            Map(false, 10000, { { kEcoRI, 1000 }, { kBamHI, 4000 }, { kHindIII, 6000 } }), kCircle, 3, 1, 0,
            false, true, 0, false, 70 },
    };
    for (const auto& row : rows) {
        const MapGrade grade = GradeHandIn(row.handIn, row.truth);
        EXPECT_EQ(grade.found, row.found) << row.what;
        EXPECT_EQ(grade.missed, row.missed) << row.what;
        EXPECT_EQ(grade.extra, row.extra) << row.what;
        EXPECT_EQ(grade.formRight, row.formRight) << row.what;
        EXPECT_EQ(grade.lengthRight, row.lengthRight) << row.what;
        EXPECT_EQ(grade.lengthErrorTenthsPercent, row.lengthTenths) << row.what;
        EXPECT_EQ(grade.alignment.mirrored, row.mirrored) << row.what;
        EXPECT_EQ(grade.score, row.score) << row.what;
        EXPECT_TRUE(grade.nameGivesNumber) << row.what;
        // Every site found names a true site of its own enzyme, each once.
        ASSERT_EQ(grade.trueSiteOf.size(), row.handIn.sites.size()) << row.what;
        std::vector<int32_t> taken;
        for (std::size_t i = 0; i < grade.trueSiteOf.size(); ++i) {
            const int32_t site = grade.trueSiteOf[i];
            if (site == 0) continue;
            EXPECT_EQ(row.truth.siteEnzymes[site], row.handIn.sites[i].enzyme) << row.what;
            EXPECT_EQ(std::count(taken.begin(), taken.end(), site), 0) << row.what;
            taken.push_back(site);
        }
        EXPECT_EQ(static_cast<int32_t>(taken.size()), row.found) << row.what;
    }
}

// This is the same crossing as in the ClosestPairing test, now run through GradeHandIn, so both
// handed-in sites pair in their own order.
TEST(MapGrading, TwoSitesCloseTogetherAreBothFound) {
    // Each handed-in site lies nearer the true site the other one needs.
    const Molecule close = MakeMolecule(10000, false, { { 5000, kEcoRI }, { 5300, kEcoRI } });
    const MapGrade grade = GradeHandIn(Map(false, 10000, { { kEcoRI, 5190 }, { kEcoRI, 5490 } }), close);
    EXPECT_EQ(grade.found, 2);
    EXPECT_EQ(grade.trueSiteOf, (std::vector<int32_t> { 1, 2 }));
    EXPECT_EQ(grade.score, 100);
    // On a circle too, where a pair may wrap over the origin.
    const Molecule wrapping
        = MakeMolecule(10000, true, { { 100, kEcoRI }, { 9850, kEcoRI }, { 5000, kBamHI } });
    const MapGrade around
        = GradeHandIn(Map(true, 10000, { { kEcoRI, 9990 }, { kEcoRI, 9700 }, { kBamHI, 5000 } }), wrapping);
    EXPECT_EQ(around.found, 3);
}

TEST(MapGrading, TheToleranceIsAShareOfTheTrueLength) {
    // 2 % of 12970 is 259.4, which comes out as 259. 500 milli-percent of 10000 is exactly 50.
    EXPECT_EQ(ToleranceBasePairs(kDefaultToleranceMilliPercent, 12970), 259); // 259.4
    EXPECT_EQ(ToleranceBasePairs(500, 10000), 50);
    const HandIn handIn = Map(false, 10000, { { kEcoRI, 1000 }, { kBamHI, 4050 }, { kEcoRI, 9000 } });
    // The BamHI site is 50 bp off. It is found at 50 bp, but not at 499, which gives just under
    // 50, so the share is not rounded up to 50. At 0 only the exact sites pair.
    EXPECT_EQ(GradeHandIn(handIn, kLine, 500).found, 3);
    EXPECT_EQ(GradeHandIn(handIn, kLine, 499).found, 2);
    EXPECT_EQ(GradeHandIn(handIn, kLine, 0).found, 2);
}

TEST(MapGrading, ANameMustGiveTheNumber) {
    HandIn handIn
        = Map(false, 10000, { { kEcoRI, 1000 }, { kBamHI, 4000 }, { kEcoRI, 9000 } }, "Rosalind Franklin");
    handIn.studentNumber = NumberOfName("Rosalind Franklin");
    EXPECT_TRUE(GradeHandIn(handIn, kLine).nameGivesNumber);
    // The number is moved to another valid number in 1000 to 9999, wrapping 9999 to 1000.
    handIn.studentNumber = handIn.studentNumber == 9999 ? 1000 : handIn.studentNumber + 1;
    const MapGrade grade = GradeHandIn(handIn, kLine);
    EXPECT_FALSE(grade.nameGivesNumber);
    EXPECT_EQ(grade.numberOfName, NumberOfName("Rosalind Franklin"));
    EXPECT_EQ(grade.score, 100); // the number decides the molecule; the name is only flagged
}

TEST(MapGrading, AlignedPositionsStayOnTheMolecule) {
    // The second field mirrors the position (p becomes length − p). The third field turns the
    // circle modulo the length: 1200 + 9000 becomes 200, and 1000 − 1200 becomes 9800.
    EXPECT_EQ(AlignedPosition({ false, false, 0 }, 1200, 10000), 1200);
    EXPECT_EQ(AlignedPosition({ false, true, 0 }, 1200, 10000), 8800);
    EXPECT_EQ(AlignedPosition({ true, false, 9000 }, 1200, 10000), 200);
    EXPECT_EQ(AlignedPosition({ true, true, 1000 }, 1200, 10000), 9800);
    // A position equal to the length wraps to the origin.
    EXPECT_EQ(AlignedPosition({ true, false, 0 }, 10000, 10000), 0);
}

// A generated molecule, handed in as the answers list it (a circle from a
// site of its own), grades full marks.
TEST(MapGrading, AGeneratedMoleculeHandedInRightScoresFull) {
    // Each seed makes a molecule with the default options. It is handed in exactly as its true
    // sites stand.
    for (const int32_t seed : { 1000, 2309, 4321, 9999 }) {
        const Molecule truth = GenerateMoleculeFromSeed(seed, {});
        HandIn handIn = Map(truth.circular, truth.length, {});
        // On a circle the position of the last site becomes the origin, so the map arrives turned
        // and grading must find the turn. With no sites the origin is 0.
        const int32_t origin = truth.siteCount > 0 ? truth.sitePositions[truth.siteCount] : 0;
        for (int32_t j = 1; j <= truth.siteCount; ++j) {
            const int32_t p = truth.sitePositions[j];
            handIn.sites.push_back(
                { truth.siteEnzymes[j], truth.circular ? (p - origin + truth.length) % truth.length : p });
        }
        const MapGrade grade = GradeHandIn(handIn, truth);
        EXPECT_EQ(grade.found, truth.siteCount) << seed;
        EXPECT_EQ(grade.score, 100) << seed;
    }
}

} // namespace
} // namespace bandex
