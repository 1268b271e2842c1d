#include "core/graphics/gel_colours.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace bandex {
namespace {

// Hands out the given draws in order and counts them.
struct ScriptedDraws {
    std::vector<int32_t> values;
    size_t used = 0;
    std::function<int32_t()> Draw() {
        return [this] { return values.at(used++); };
    }
};

TEST(GelColours, ThreeNewValuesAreDrawnUntilAPairDiffersByMoreThan50000) {
    // 2000, 4000, 6000: no pair differs enough. Then 0, 50002 and 50000: c1 and
    // c2 differ by 50002. Then 100 < 16384 for the rotation and one discarded draw.
    ScriptedDraws draws { { 1000, 2000, 3000, 0, 25001, 25000, 100, 9999 } };
    const GelColours colours = ChooseGelColours(draws.Draw());
    EXPECT_EQ(draws.used, 8u);
    EXPECT_EQ(colours.gel, (ColourTriple { 0, 50002 - 65536, 50000 - 65536 }));
    EXPECT_EQ(colours.dna, (ColourTriple { colours.gel.blue, colours.gel.red, colours.gel.green }));
}

TEST(GelColours, AnyOnePairSufficesAndTheOtherRotationFollowsALargeDraw) {
    // Only c2 and c3 are far apart (c1 - c2 is 30000, c1 - c3 is 35534).
    ScriptedDraws draws { { 15000, 0, 32767, 16384, 7 } };
    const GelColours colours = ChooseGelColours(draws.Draw());
    EXPECT_EQ(draws.used, 5u);
    EXPECT_EQ(colours.gel, (ColourTriple { 30000, 0, 65534 - 65536 }));
    EXPECT_EQ(colours.dna, (ColourTriple { 0, -2, 30000 })); // (green, blue, red)
}

TEST(GelColours, ExactlyFiftyThousandApartIsNotEnough) {
    ScriptedDraws draws { { 0, 25000, 0, 0, 0, 30000, 0, 0 } };
    ChooseGelColours(draws.Draw());
    EXPECT_EQ(draws.used, 8u);
}

TEST(GelColours, SeededGeneratorGivesARotationOfAStronglyVariedColour) {
    for (int32_t seed : { 1, 583907, -77, 2026, 99991 }) {
        LaggedGenerator generator, replay;
        SeedGenerator(generator, seed);
        SeedGenerator(replay, seed);
        const GelColours colours = ChooseGelColours(generator);

        // The same colours come from the plain draws of the same seed.
        size_t used = 0;
        const GelColours again = ChooseGelColours([&] {
            ++used;
            return NextRandom(replay);
        });
        EXPECT_EQ(colours.gel, again.gel);
        EXPECT_EQ(colours.dna, again.dna);
        EXPECT_EQ(used % 3, 2u) << "seed " << seed; // triples, the rotation draw and the discarded one
        EXPECT_EQ(NextRandom(generator), NextRandom(replay)) << "seed " << seed;

        const ColourTriple& g = colours.gel;
        auto unsignedOf = [](int32_t c) { return c < 0 ? c + 65536 : c; };
        const int32_t r = unsignedOf(g.red), gr = unsignedOf(g.green), b = unsignedOf(g.blue);
        EXPECT_TRUE(std::abs(r - gr) > 50000 || std::abs(r - b) > 50000 || std::abs(gr - b) > 50000);
        const bool rotatedOne = colours.dna == ColourTriple { g.blue, g.red, g.green };
        const bool rotatedTwo = colours.dna == ColourTriple { g.green, g.blue, g.red };
        EXPECT_TRUE(rotatedOne || rotatedTwo) << "seed " << seed;
        EXPECT_NE(colours.dna, colours.gel) << "seed " << seed;
    }
}

} // namespace
} // namespace bandex
