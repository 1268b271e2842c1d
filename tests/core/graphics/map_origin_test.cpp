/*
 * Checks how a restriction map picks its origin site and which fragment sizes it reports.
 * SelectMapOrigin reads the apex enzyme and occurrence from MapSettings, may write them back, and
 * returns a site index into the molecule. The table cases show the order in which it falls back
 * when the chosen apex cannot be used. ComputeMapResult is checked for fragment lists on circles
 * and lines, including the cases with one shown site and with none.
 */
#include "core/bench/molecule_builder.h"
#include "core/graphics/map_origin.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;

constexpr int32_t kApaI = 1;
constexpr int32_t kHindIII = 6;

// Enzyme codes start at 1, so code e is flag e - 1 in shownEnzymes. The default apex is then
// recomputed from those flags.
MapSettings Showing(std::initializer_list<int32_t> enzymes) {
    MapSettings settings;
    for (const int32_t e : enzymes) settings.shownEnzymes[e - 1] = true;
    settings.defaultApex = LowestShownEnzyme(settings.shownEnzymes);
    return settings;
}

// Circle with three EcoRI sites (indices 1, 3, 4) and one BamHI site (index 2).
const Molecule kCircle
    = MakeMolecule(12000, true, { { 1000, kEcoRI }, { 4000, kBamHI }, { 7000, kEcoRI }, { 9000, kEcoRI } });

TEST(MapOrigin, ChangeOriginRotatesThroughTheApexEnzymesSitesAndWraps) {
    MapSettings settings = Showing({ kBamHI, kEcoRI });
    settings.apexEnzyme = kEcoRI;
    settings.apexOccurrence = 0;
    settings.advanceOrigin = true;
    std::vector<int32_t> origins;
    // With advancing on, four calls step through EcoRI's sites 1, 3 and 4, then wrap back to site
    // 1, so the stored occurrence ends at 1 again.
    for (int i = 0; i < 4; ++i) origins.push_back(SelectMapOrigin(settings, kCircle));
    EXPECT_EQ(origins, (std::vector<int32_t> { 1, 3, 4, 1 }));
    EXPECT_EQ(settings.apexOccurrence, 1);
    // Without advancing, a redraw (flip, size unit) keeps the origin.
    settings.advanceOrigin = false;
    EXPECT_EQ(SelectMapOrigin(settings, kCircle), 1);
}

struct OriginCase {
    const char* name;
    bool circular;
    int32_t apex;
    std::vector<int32_t> shown;
    int32_t origin;
    int32_t apexAfter;
};

class OriginChoices : public ::testing::TestWithParam<OriginCase> { };

// Each case sets only the shown enzymes and the apex. It then checks both the chosen site and the
// apex enzyme that the call leaves behind.
TEST_P(OriginChoices, FallBackInOrder) {
    const OriginCase& c = GetParam();
    Molecule m = kCircle;
    m.circular = c.circular;
    MapSettings settings;
    for (const int32_t e : c.shown) settings.shownEnzymes[e - 1] = true;
    settings.defaultApex = LowestShownEnzyme(settings.shownEnzymes);
    settings.apexEnzyme = c.apex;
    settings.advanceOrigin = true;
    EXPECT_EQ(SelectMapOrigin(settings, m), c.origin);
    EXPECT_EQ(settings.apexEnzyme, c.apexAfter);
}

// For example, in NothingFoundGivesTheLastSite neither HindIII nor ApaI cuts kCircle, so the
// origin falls to the last site, index 4, and the apex becomes the default, ApaI. Code 44 is
// treated like an apex without sites.
INSTANTIATE_TEST_SUITE_P(Table, OriginChoices,
    ::testing::Values(OriginCase { "NoApexTakesTheLowestShown", true, 0, { kEcoRI, kBamHI }, 2, kBamHI },
        OriginCase { "ChosenApexOnACircle", true, kEcoRI, { kBamHI, kEcoRI }, 1, kEcoRI },
        OriginCase { "LinearAlwaysUsesTheDefault", false, kEcoRI, { kBamHI, kEcoRI }, 2, kBamHI },
        OriginCase { "ApexWithoutSitesFallsBack", true, kHindIII, { kEcoRI }, 1, kEcoRI },
        OriginCase { "NothingFoundGivesTheLastSite", true, kHindIII, { kApaI }, 4, kApaI },
        OriginCase { "OutOfRangeApex", true, 44, { kEcoRI }, 1, kEcoRI }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MapResult, FragmentSizesFollowTheShownSites) {
    MapSettings circle = Showing({ kEcoRI });
    // EcoRI cuts at 1000, 7000 and 9000 of 12000. The first fragment is the one that wraps from
    // 9000 past the end to 1000 (3000 + 1000 = 4000), then come 6000 and 2000.
    const MapResult c = ComputeMapResult(circle, kCircle);
    EXPECT_EQ(c.shownSiteCount, 3);
    EXPECT_EQ(c.fragmentSizes, (std::vector<int32_t> { 4000, 6000, 2000 }));

    Molecule line = kCircle;
    line.circular = false;
    MapSettings linear = Showing({ kEcoRI, kBamHI });
    // On a line all four sites count: 1000 from the start, the gaps 3000, 3000 and 2000, and 12000
    // - 9000 = 3000 to the end.
    EXPECT_EQ(ComputeMapResult(linear, line).fragmentSizes,
        (std::vector<int32_t> { 1000, 3000, 3000, 2000, 3000 }));

    // One shown site: two fragments on a line, one (the whole circle) on a circle.
    MapSettings one = Showing({ kBamHI });
    EXPECT_EQ(ComputeMapResult(one, line).fragmentSizes, (std::vector<int32_t> { 4000, 8000 }));
    EXPECT_EQ(ComputeMapResult(one, kCircle).fragmentSizes, (std::vector<int32_t> { 12000 }));

    // No shown site: no fragment on a circle, the whole length on a line.
    MapSettings none = Showing({ kApaI });
    EXPECT_TRUE(ComputeMapResult(none, kCircle).fragmentSizes.empty());
    EXPECT_EQ(ComputeMapResult(none, line).fragmentSizes, (std::vector<int32_t> { 12000 }));
}

} // namespace
} // namespace bandex
