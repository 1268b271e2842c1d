/*
 * Tests how the gel and DNA colours are drawn from random numbers and then darkened for display.
 * DrawGelColours takes a draw function, so scripted draws can pin down how many numbers it takes
 * and which it keeps. Seeded LaggedGenerator runs then show that ChooseGelColours gives what
 * ShownGelColours makes of DrawGelColours on the same stream of draws. The contrast tests measure
 * shown colours against white with ContrastOnWhite and check darkened ones with the local HSV
 * helper.
 */
#include "core/graphics/colour_contrast.h"
#include "core/graphics/gel_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace bandex {
namespace {

// Hands out the given draws in order and counts them.
struct ScriptedDraws {
    std::vector<int32_t> values;
    size_t used = 0;
    // The lambda keeps a pointer to this struct, so the count can be read after the call. at()
    // throws std::out_of_range if more draws are asked for than were scripted, which fails the
    // test instead of reading past the list.
    std::function<int32_t()> Draw() {
        return [this] { return values.at(used++); };
    }
};

TEST(GelColours, ThreeNewValuesAreDrawnUntilAPairDiffersByMoreThan50000) {
    // 2000, 4000, 6000: no pair differs enough. Then 0, 50002 and 50000: c1 and
    // c2 differ by 50002. Then 100 < 16384 for the rotation and one discarded draw.
    ScriptedDraws draws { { 1000, 2000, 3000, 0, 25001, 25000, 100, 9999 } };
    const GelColours colours = DrawGelColours(draws.Draw());
    EXPECT_EQ(draws.used, 8u);
    // Each draw is doubled, and a doubled value above 32767 is kept in its signed 16-bit form:
    // 50002 becomes 50002 - 65536 = -15534.
    EXPECT_EQ(colours.gel, (ColourTriple { 0, 50002 - 65536, 50000 - 65536 }));
    // The rotation draw, 100, is below 16384, so the DNA colour is the gel's (blue, red, green).
    EXPECT_EQ(colours.dna, (ColourTriple { colours.gel.blue, colours.gel.red, colours.gel.green }));
}

TEST(GelColours, AnyOnePairSufficesAndTheOtherRotationFollowsALargeDraw) {
    // Only c2 and c3 are far apart (c1 - c2 is 30000, c1 - c3 is 35534).
    ScriptedDraws draws { { 15000, 0, 32767, 16384, 7 } };
    // Doubled, the draws are 30000, 0 and 65534, and only 65534 - 0 exceeds 50000. The next draw,
    // 16384, is not below 16384, so the other rotation is taken; 7 is the discarded draw.
    const GelColours colours = DrawGelColours(draws.Draw());
    EXPECT_EQ(draws.used, 5u);
    EXPECT_EQ(colours.gel, (ColourTriple { 30000, 0, 65534 - 65536 }));
    EXPECT_EQ(colours.dna, (ColourTriple { 0, -2, 30000 })); // (green, blue, red)
}

TEST(GelColours, ExactlyFiftyThousandApartIsNotEnough) {
    // Doubled, the first triple is 0, 50000, 0. A difference of exactly 50000 is rejected, so the
    // second triple, 0, 0, 60000, is kept, and eight draws are taken in all.
    ScriptedDraws draws { { 0, 25000, 0, 0, 0, 30000, 0, 0 } };
    DrawGelColours(draws.Draw());
    EXPECT_EQ(draws.used, 8u);
}

TEST(GelColours, SeededGeneratorGivesARotationOfAStronglyVariedColour) {
    for (int32_t seed : { 1, 583907, -77, 2026, 99991 }) {
        LaggedGenerator generator, replay;
        SeedGenerator(generator, seed);
        SeedGenerator(replay, seed);
        const GelColours shown = ChooseGelColours(generator);

        // The same colours come from the plain draws of the same seed.
        size_t used = 0;
        const GelColours colours = DrawGelColours([&] {
            ++used;
            return NextRandom(replay);
        });
        EXPECT_EQ(shown.gel, ShownGelColours(colours).gel);
        EXPECT_EQ(shown.dna, ShownGelColours(colours).dna);
        EXPECT_EQ(used % 3, 2u) << "seed " << seed; // triples, the rotation draw and the discarded one
        // Equal next numbers show that both paths took the same count of draws from identical
        // states.
        EXPECT_EQ(NextRandom(generator), NextRandom(replay)) << "seed " << seed;

        const ColourTriple& g = colours.gel;
        // Undoes the 16-bit wrap, so channel differences are measured on the range 0 to 65535.
        auto unsignedOf = [](int32_t c) { return c < 0 ? c + 65536 : c; };
        const int32_t r = unsignedOf(g.red), gr = unsignedOf(g.green), b = unsignedOf(g.blue);
        EXPECT_TRUE(std::abs(r - gr) > 50000 || std::abs(r - b) > 50000 || std::abs(gr - b) > 50000);
        const bool rotatedOne = colours.dna == ColourTriple { g.blue, g.red, g.green };
        const bool rotatedTwo = colours.dna == ColourTriple { g.green, g.blue, g.red };
        EXPECT_TRUE(rotatedOne || rotatedTwo) << "seed " << seed;
        // One channel differs from another by more than 50000, so no rotation can leave the triple
        // as it was.
        EXPECT_NE(colours.dna, colours.gel) << "seed " << seed;
    }
}

// Hue in degrees and saturation (HSV) of a colour.
struct HueAndSaturation {
    double hue = 0, saturation = 0;
};
// The usual RGB-to-HSV conversion. Hue is in [0, 360) and is taken from whichever channel is
// highest; saturation is chroma over the highest channel, and 0 for black.
HueAndSaturation HueOf(Rgb c) {
    const double r = c.red, g = c.green, b = c.blue;
    const double high = std::max({ r, g, b }), low = std::min({ r, g, b }), chroma = high - low;
    double hue = 0;
    if (chroma > 0) {
        if (high == r)
            hue = 60 * std::fmod((g - b) / chroma + 6, 6);
        else if (high == g)
            hue = 60 * ((b - r) / chroma + 2);
        else
            hue = 60 * ((r - g) / chroma + 4);
    }
    return { hue, high > 0 ? chroma / high : 0 };
}

// The distance goes round the colour wheel: 350 and 10 are 20 apart, not 340.
double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

TEST(GelColours, ShownColoursStandOutOnWhiteWithTheirDrawnHue) {
    int darkened = 0;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
        LaggedGenerator generator, replay;
        SeedGenerator(generator, seed * 7919);
        SeedGenerator(replay, seed * 7919);
        const GelColours shown = ChooseGelColours(generator);
        const GelColours drawn = DrawGelColours([&] { return NextRandom(replay); });
        ASSERT_EQ(NextRandom(generator), NextRandom(replay)) << "seed " << seed << ": the same draws taken";

        const struct {
            const char* name;
            ColourTriple drawn, shown;
            double least;
        } colours[] = { { "DNA", drawn.dna, shown.dna, kDnaContrast },
            { "gel", drawn.gel, shown.gel, kGelFrameContrast } };
        for (const auto& c : colours) {
            const Rgb before = RgbFromTriple(c.drawn), after = RgbFromTriple(c.shown);
            EXPECT_GE(ContrastOnWhite(after), c.least) << c.name << ", seed " << seed;
            // A drawn colour that already meets its minimum must be shown unchanged. Only the
            // others are checked for how they were darkened.
            if (ContrastOnWhite(before) >= c.least) {
                EXPECT_EQ(c.shown, c.drawn) << c.name << ", seed " << seed << ": readable colours stay";
                continue;
            }
            ++darkened;
            // Darkening must stop within 0.3 of the minimum, keep the hue within 2 degrees and the
            // saturation within 0.03, and raise no channel.
            EXPECT_LT(ContrastOnWhite(after), c.least + 0.3)
                << c.name << ", seed " << seed << ": no darker than needed";
            const HueAndSaturation was = HueOf(before), is = HueOf(after);
            EXPECT_LE(HueDistance(was.hue, is.hue), 2.0) << c.name << ", seed " << seed;
            EXPECT_NEAR(was.saturation, is.saturation, 0.03) << c.name << ", seed " << seed;
            EXPECT_LE(after.red, before.red);
            EXPECT_LE(after.green, before.green);
            EXPECT_LE(after.blue, before.blue);
        }
    }
    // Of the 6000 colours checked (two per seed), more than 1000 must take the darkening branch,
    // so its checks really run.
    EXPECT_GT(darkened, 1000) << "most drawn colours need darkening";
}

TEST(ColourContrast, KnownRatiosAgainstWhite) {
    EXPECT_NEAR(ContrastOnWhite({ 0, 0, 0 }), 21.0, 1e-9);
    EXPECT_NEAR(ContrastOnWhite({ 255, 255, 255 }), 1.0, 1e-9);
    EXPECT_NEAR(ContrastOnWhite({ 128, 128, 128 }), 3.95, 0.01);
    EXPECT_NEAR(ContrastOnWhite({ 255, 255, 0 }), 1.07, 0.01); // yellow: all but invisible
    const Rgb yellow = DarkenedToContrast({ 255, 255, 0 }, 4.5);
    EXPECT_EQ(yellow.red, yellow.green);
    EXPECT_EQ(yellow.blue, 0);
    EXPECT_GE(ContrastOnWhite(yellow), 4.5);
    // Yellow one step brighter in red and green falls below 4.5, so the darkened yellow is the
    // lightest that still reaches 4.5.
    EXPECT_LT(ContrastOnWhite({ uint8_t(yellow.red + 1), uint8_t(yellow.green + 1), 0 }), 4.5);
    EXPECT_EQ(DarkenedToContrast({ 0, 0, 255 }, 4.5), (Rgb { 0, 0, 255 })); // blue is dark enough
}

} // namespace
} // namespace bandex
