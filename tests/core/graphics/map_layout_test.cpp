/*
 * Tests the map layout: where ticks, site letters, fragment size labels, headings and the enzyme
 * table go on a circular or linear molecule. It also covers how the origin is chosen and advanced,
 * how a flip mirrors the map, and how fragment sizes are written. Texts are measured with
 * FakeWidth at 6 pixels a character, so positions come out as fixed numbers. LayOutMap takes its
 * settings by reference and changes them, which is why the change-of-origin test lays out the same
 * settings again and again. The last test lays out 2000 generated maps and checks that no label
 * shares a pixel with another label or touches a tick.
 */
#include "core/bench/molecule_builder.h"
#include "core/bench/molecule_generation.h"
#include "core/graphics/map_label_space.h"
#include "core/graphics/map_layout.h"
#include "core/graphics/map_origin.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;

// shownEnzymes is indexed by these numbers minus 1, so ApaI is entry 0.
constexpr int32_t kApaI = 1;
constexpr int32_t kHindIII = 6;

// 6 pixels per character, as the recording canvas measures.
int32_t FakeWidth(std::string_view text) {
    return 6 * static_cast<int32_t>(text.size());
}

// Shows only the listed enzymes, puts the default apex on the lowest of them, and sets the mirror:
// 1 is plain and -1 is flipped.
MapSettings Showing(std::initializer_list<int32_t> enzymes, int32_t mirror = 1) {
    MapSettings settings;
    for (const int32_t e : enzymes) settings.shownEnzymes[e - 1] = true;
    settings.defaultApex = LowestShownEnzyme(settings.shownEnzymes);
    settings.mirror = mirror;
    return settings;
}

// Shows every enzyme but leaves the default apex as MapSettings sets it.
MapSettings ShowingAll(int32_t mirror = 1) {
    MapSettings settings;
    settings.shownEnzymes.fill(true);
    settings.mirror = mirror;
    return settings;
}

// Takes the settings as an lvalue, so the changes the layout makes, such as an advanced origin,
// stay with the caller.
MapLayout LayOut(const Molecule& m, MapSettings& settings, const MapHeading& heading = {}) {
    return LayOutMap(m, settings, heading, FakeWidth);
}

// For settings built in place, where the changes the layout makes are not needed.
MapLayout LayOut(const Molecule& m, MapSettings&& settings) {
    return LayOutMap(m, settings, {}, FakeWidth);
}

// Twice the centre of a rectangle, to stay in whole numbers.
PolyPoint DoubleCentre(const Rect& r) {
    // Mirroring about x = c sends a centre x to 2c - x. Doubled, that is 4c - 2x, so comparing
    // doubled centres stays exact for odd widths.
    return { r.left + r.right, r.top + r.bottom };
}

double RadiusOf(const Rect& r) {
    // Distance from the map's centre to the label's centre, used to tell labels further in from
    // those further out.
    return std::hypot((r.left + r.right) / 2.0 - kMapCentreX, (r.top + r.bottom) / 2.0 - kMapCentreY);
}

std::vector<std::string> Texts(const std::vector<MapLabel>& labels) {
    std::vector<std::string> texts;
    for (const MapLabel& label : labels) texts.push_back(label.text.text);
    return texts;
}

// Circle with three EcoRI sites (indices 1, 3, 4) and one BamHI site (index 2).
const Molecule kCircle
    = MakeMolecule(12000, true, { { 1000, kEcoRI }, { 4000, kBamHI }, { 7000, kEcoRI }, { 9000, kEcoRI } });

// The tick at twelve o'clock: both ends are at x 210, and it runs from y 45 up to y 35.
constexpr MapLine kTopTick { { 210, 45 }, { 210, 35 } };

TEST(MapLayout, ChangeOfOriginPutsTheApexEnzymesNextSiteAtTwelveAndWraps) {
    MapSettings settings = Showing({ kBamHI, kEcoRI });
    settings.apexEnzyme = kEcoRI;
    settings.advanceOrigin = true;
    std::vector<int32_t> origins;
    for (int i = 0; i < 4; ++i) {
        // The same settings are reused each time. With advanceOrigin set, every layout moves the
        // origin to the next EcoRI site.
        const MapLayout layout = LayOut(kCircle, settings);
        origins.push_back(layout.result.originSite);
        // Every site is shown, so the origin's tick is tick origin - 1.
        const MapLine& tick = layout.ticks[layout.result.originSite - 1];
        EXPECT_EQ(tick.from, kTopTick.from);
        EXPECT_EQ(tick.to, kTopTick.to);
    }
    // EcoRI sits at sites 1, 3 and 4, so the origin steps 1, 3, 4 and then wraps to 1; the
    // occurrence count ends back at 1.
    EXPECT_EQ(origins, (std::vector<int32_t> { 1, 3, 4, 1 }));
    EXPECT_EQ(settings.apexOccurrence, 1);
}

TEST(MapLayout, FlipMirrorsACircleAroundItsCentreAndKeepsTheOrigin) {
    MapSettings plain = Showing({ kBamHI, kEcoRI });
    plain.apexEnzyme = kEcoRI;
    // The second EcoRI occurrence is site 3, which is the origin in both layouts.
    plain.apexOccurrence = 2;
    MapSettings flipped = plain;
    flipped.mirror = -1;
    const MapLayout a = LayOut(kCircle, plain);
    const MapLayout b = LayOut(kCircle, flipped);
    EXPECT_EQ(a.result.originSite, 3);
    EXPECT_EQ(b.result.originSite, 3);
    EXPECT_EQ(b.result.fragmentSizes, a.result.fragmentSizes);
    ASSERT_EQ(a.ticks.size(), b.ticks.size());
    for (std::size_t i = 0; i < a.ticks.size(); ++i) {
        EXPECT_EQ(b.ticks[i].from, (PolyPoint { 2 * kMapCentreX - a.ticks[i].from.x, a.ticks[i].from.y }));
        EXPECT_EQ(b.ticks[i].to, (PolyPoint { 2 * kMapCentreX - a.ticks[i].to.x, a.ticks[i].to.y }));
    }
    // Tick 2 belongs to site 3, the origin, which stays at the top when the map is flipped.
    EXPECT_EQ(b.ticks[2].from, kTopTick.from);
    ASSERT_EQ(a.siteLabels.size(), b.siteLabels.size());
    for (std::size_t i = 0; i < a.siteLabels.size(); ++i) {
        const PolyPoint c = DoubleCentre(a.siteLabels[i].rect);
        EXPECT_EQ(DoubleCentre(b.siteLabels[i].rect), (PolyPoint { 4 * kMapCentreX - c.x, c.y })) << i;
    }
    ASSERT_EQ(a.sizeLabels.size(), b.sizeLabels.size());
    for (std::size_t i = 0; i < a.sizeLabels.size(); ++i) {
        const PolyPoint c = DoubleCentre(a.sizeLabels[i].rect);
        EXPECT_EQ(DoubleCentre(b.sizeLabels[i].rect), (PolyPoint { 4 * kMapCentreX - c.x, c.y })) << i;
    }
}

TEST(MapLayout, FlipMirrorsALineAroundX270) {
    // Sites at even pixel distances from both ends, so the fragment middles mirror exactly.
    const Molecule line = MakeMolecule(
        10000, false, { { 1000, kEcoRI }, { 4000, kBamHI }, { 6000, kEcoRI }, { 9000, kEcoRI } });
    MapSettings plain = Showing({ kBamHI, kEcoRI });
    MapSettings flipped = Showing({ kBamHI, kEcoRI }, -1);
    const MapLayout a = LayOut(line, plain);
    const MapLayout b = LayOut(line, flipped);
    EXPECT_EQ(b.result.originSite, a.result.originSite);
    // The axis runs from x 20 to 520 on y 250. Mirroring about its middle, 270, maps x to 540 - x.
    EXPECT_EQ(a.axis.from, (PolyPoint { 20, 250 }));
    EXPECT_EQ(b.axis.to, (PolyPoint { 520, 250 }));
    ASSERT_EQ(a.ticks.size(), 4u);
    for (std::size_t i = 0; i < a.ticks.size(); ++i) {
        EXPECT_EQ(b.ticks[i].from, (PolyPoint { 540 - a.ticks[i].from.x, 245 }));
        EXPECT_EQ(b.ticks[i].to, (PolyPoint { 540 - a.ticks[i].to.x, 252 }));
        const PolyPoint c = DoubleCentre(a.siteLabels[i].rect);
        EXPECT_EQ(DoubleCentre(b.siteLabels[i].rect), (PolyPoint { 1080 - c.x, c.y }));
    }
    // Fragment k of the flipped map starts at the right end: it mirrors fragment k of the plain one.
    ASSERT_EQ(a.sizeLabels.size(), 5u);
    for (std::size_t i = 0; i < a.sizeLabels.size(); ++i) {
        const PolyPoint c = DoubleCentre(a.sizeLabels[i].rect);
        EXPECT_EQ(DoubleCentre(b.sizeLabels[i].rect), (PolyPoint { 1080 - c.x, c.y })) << i;
    }
}

TEST(FragmentSizeText, BasePairsOrKilobasesWithoutTheLeadingZero) {
    struct Case {
        int32_t size;
        int32_t decimals;
        const char* text;
    };
    // Sizes are in base pairs with 0 decimals and in kilobases with 1 or 2. Below 1 kb the leading
    // zero is dropped, as in .5 for 500.
    for (const Case& c : { Case { 12346, 0, "12346" }, Case { 500, 0, "500" }, Case { 12346, 1, "12.3" },
             Case { 500, 1, ".5" }, Case { 12346, 2, "12.35" }, Case { 500, 2, ".50" },
             Case { 1000, 1, "1.0" }, Case { 40, 1, ".0" }, Case { 0, 2, ".00" } })
        EXPECT_EQ(FragmentSizeText(c.size, c.decimals), c.text) << c.size << " with " << c.decimals;
}

TEST(FragmentSizeText, HalfWayIsRoundedUpForEverySize) {
    // Every tie goes up: 1250 gives 1.3, 950 carries to 1.0 and 9950 to 10.0. The largest int32_t,
    // 2147483647, must still round to 2147483.6 and 2147483.65 without overflowing.
    struct Case {
        int32_t size;
        int32_t decimals;
        const char* text;
    };
    // Ties of both units (a binary fraction or not, below and above 1 kb),
    // and their neighbours one base pair away.
    for (const Case& c :
        { Case { 1250, 1, "1.3" }, Case { 1050, 1, "1.1" }, Case { 1350, 1, "1.4" }, Case { 50, 1, ".1" },
            Case { 950, 1, "1.0" }, Case { 9950, 1, "10.0" }, Case { 1249, 1, "1.2" },
            Case { 1251, 1, "1.3" }, Case { 1125, 2, "1.13" }, Case { 1005, 2, "1.01" },
            Case { 1015, 2, "1.02" }, Case { 5, 2, ".01" }, Case { 995, 2, "1.00" }, Case { 1004, 2, "1.00" },
            Case { 2147483647, 1, "2147483.6" }, Case { 2147483647, 2, "2147483.65" } })
        EXPECT_EQ(FragmentSizeText(c.size, c.decimals), c.text) << c.size << " with " << c.decimals;
}

TEST(MapLayout, SizeLabelsFollowTheSizeUnit) {
    // One EcoRI site at 12346 on a 12846 bp line leaves fragments of 12346 and 500.
    const Molecule line = MakeMolecule(12846, false, { { 12346, kEcoRI } });
    const std::vector<std::vector<std::string>> expected { { "12346", "500" }, { "12.3", ".5" },
        { "12.35", ".50" } };
    for (int32_t decimals = 0; decimals <= 2; ++decimals) {
        MapSettings settings = Showing({ kEcoRI });
        settings.sizeDecimals = decimals;
        EXPECT_EQ(Texts(LayOut(line, settings).sizeLabels), expected[decimals]) << decimals;
    }
}

TEST(MapLayout, LettersOfNearbySitesOnACircleStandAtDifferentRadii) {
    // The sites are 10 bp apart on a 12000 bp circle, so their letters would collide and the
    // second letter is moved inwards.
    const Molecule m = MakeMolecule(12000, true, { { 3000, kEcoRI }, { 3010, kBamHI } });
    const MapLayout layout = LayOut(m, Showing({ kBamHI, kEcoRI }));
    ASSERT_EQ(layout.siteLabels.size(), 2u);
    const double first = RadiusOf(layout.siteLabels[0].rect);
    const double second = RadiusOf(layout.siteLabels[1].rect);
    EXPECT_NEAR(first, 145, 1);
    EXPECT_LT(second, first - 5); // moved inwards past the first label
}

TEST(MapLayout, OneShownSiteGivesTwoSizeLabelsOnALineAndOneOnACircle) {
    Molecule m = MakeMolecule(12000, true, { { 4000, kBamHI }, { 7000, kEcoRI } });
    // EcoRI is not shown, so its site is ignored. On the circle the one shown site leaves a single
    // fragment of the whole 12000; on the line the cut at 4000 gives 4000 and 8000.
    EXPECT_EQ(Texts(LayOut(m, Showing({ kBamHI })).sizeLabels), (std::vector<std::string> { "12000" }));
    m.circular = false;
    EXPECT_EQ(
        Texts(LayOut(m, Showing({ kBamHI })).sizeLabels), (std::vector<std::string> { "4000", "8000" }));
}

TEST(MapLayout, WithoutShownSitesALineHasOneLabelUnderItsMiddleAndACircleNone) {
    Molecule m = MakeMolecule(12000, false, { { 4000, kBamHI } });
    // HindIII does not cut this molecule, so nothing is ticked.
    const MapLayout line = LayOut(m, Showing({ kHindIII }));
    EXPECT_TRUE(line.ticks.empty());
    ASSERT_EQ(line.sizeLabels.size(), 1u);
    EXPECT_EQ(line.sizeLabels[0].text.text, "12000");
    EXPECT_EQ(line.sizeLabels[0].rect, (Rect { 260, 254, 270, 286 })); // centred on x 270
    m.circular = true;
    const MapLayout circle = LayOut(m, Showing({ kHindIII }));
    EXPECT_TRUE(circle.sizeLabels.empty());
    EXPECT_TRUE(circle.siteLabels.empty());
    // With no shown site the circle keeps its fixed box.
    EXPECT_EQ(circle.circleBox, kMapCircleBox);
}

TEST(MapLayout, ACircleSiteIsTickedAndLabelledAtItsUsualPlaces) {
    const MapLayout layout = LayOut(MakeMolecule(12000, true, { { 3000, kEcoRI } }), Showing({ kEcoRI }));
    ASSERT_EQ(layout.ticks.size(), 1u);
    EXPECT_EQ(layout.ticks[0].from, kTopTick.from);
    EXPECT_EQ(layout.ticks[0].to, kTopTick.to);
    // The letter 15 pixels inside the circle, the size 15 outside it opposite the site.
    EXPECT_EQ(layout.siteLabels[0].rect, (Rect { 52, 206, 58, 214 }));
    EXPECT_EQ(layout.siteLabels[0].text.pen, (PolyPoint { 208, 58 }));
    EXPECT_EQ(layout.siteLabels[0].text.text, "E");
    EXPECT_EQ(layout.sizeLabels[0].rect, (Rect { 372, 195, 378, 225 }));
    EXPECT_EQ(layout.sizeLabels[0].text.pen, (PolyPoint { 201, 378 }));
}

TEST(MapLayout, ALineSiteIsTickedAndLabelledAtItsUsualPlaces) {
    const MapLayout layout = LayOut(MakeMolecule(12000, false, { { 6000, kBamHI } }), Showing({ kBamHI }));
    ASSERT_EQ(layout.ticks.size(), 1u);
    // Position 6000 of 12000 bp lands at the middle of the 20 to 520 axis, which is x 270.
    EXPECT_EQ(layout.ticks[0].from, (PolyPoint { 270, 245 }));
    EXPECT_EQ(layout.ticks[0].to, (PolyPoint { 270, 252 }));
    EXPECT_EQ(layout.siteLabels[0].rect, (Rect { 235, 266, 245, 274 }));
    EXPECT_EQ(layout.siteLabels[0].text.pen, (PolyPoint { 268, 245 }));
    ASSERT_EQ(layout.sizeLabels.size(), 2u);
    // Each half is labelled at its middle. The fragment from 0 to 6000 spans x 20 to 270 and is
    // centred at 145, where the label from 132 to 158 sits; the other half is centred at 395.
    EXPECT_EQ(layout.sizeLabels[0].rect, (Rect { 260, 132, 270, 158 }));
    EXPECT_EQ(layout.sizeLabels[0].text.pen, (PolyPoint { 138, 270 }));
    EXPECT_EQ(layout.sizeLabels[1].rect, (Rect { 260, 382, 270, 408 }));
}

TEST(MapLayout, ALabelTouchingThePreviousOnesRightEdgeStillMovesUp) {
    // At 0.1 pixel per base pair: sites 8 pixels apart have touching letters, 9 apart do not.
    struct Case {
        int32_t second;
        int32_t top;
    };
    // 5000 bp over the 500-pixel axis is 0.1 pixel per base pair, so 1080 lies 8 pixels after 1000
    // and 1090 lies 9 after. In the touching case the second letter moves up to top 225; in the
    // clear case it stays at 235.
    for (const Case& c : { Case { 1080, 225 }, Case { 1090, 235 } }) {
        const Molecule m = MakeMolecule(5000, false, { { 1000, kEcoRI }, { c.second, kBamHI } });
        const MapLayout layout = LayOut(m, Showing({ kBamHI, kEcoRI }));
        EXPECT_EQ(layout.siteLabels[1].rect.top, c.top) << c.second;
    }
}

TEST(MapLayout, ALetterKeepsClearOfLabelsOlderThanTheLastFour) {
    // The origin's site at the top and the last site 50 base pairs before it:
    // their letters meet with five labels drawn in between.
    const Molecule m = MakeMolecule(12000, true,
        { { 40, kBamHI }, { 2000, kEcoRI }, { 4000, kEcoRI }, { 6000, kEcoRI }, { 8000, kEcoRI },
            { 10000, kEcoRI }, { 11990, kEcoRI } });
    // By the time the last letter is placed, the first letter is older than the last four labels.
    // The two must still share no pixel, and the last letter must sit more than 5 pixels further
    // in.
    const MapLayout layout = LayOut(m, Showing({ kBamHI, kEcoRI }));
    ASSERT_EQ(layout.siteLabels.size(), 7u);
    const Rect first = layout.siteLabels.front().rect;
    const Rect last = layout.siteLabels.back().rect;
    EXPECT_FALSE(first.left < last.right && last.left < first.right && first.top < last.bottom
        && last.top < first.bottom);
    EXPECT_LT(RadiusOf(last), RadiusOf(first) - 5);
}

TEST(MapLayout, HistoryHoldsTheLastFourLabelsNewestFirst) {
    const MapLayout layout = LayOut(kCircle, Showing({ kBamHI, kEcoRI }));
    // Four letters, then four sizes: the history is the sizes, last first.
    ASSERT_EQ(layout.sizeLabels.size(), 4u);
    // Letters are laid out before sizes, so the four newest labels are the sizes, newest first.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(layout.result.labelHistory[i], layout.sizeLabels[3 - i].rect) << i;

    const MapLayout one = LayOut(MakeMolecule(12000, true, { { 3000, kEcoRI } }), Showing({ kEcoRI }));
    EXPECT_EQ(one.result.labelHistory[0], one.sizeLabels[0].rect);
    EXPECT_EQ(one.result.labelHistory[1], one.siteLabels[0].rect);
    // With one site only two labels exist, so the third history entry stays an empty Rect.
    EXPECT_EQ(one.result.labelHistory[2], Rect {});
}

TEST(MapLayout, HeadingNamesTheTrialOrTheStudent) {
    const Molecule m = MakeMolecule(12000, true, { { 3000, kEcoRI } });
    auto texts = [&](const MapHeading& heading) {
        MapSettings settings = Showing({ kEcoRI });
        std::vector<std::pair<PolyPoint, std::string>> found;
        for (const MapText& t : LayOut(m, settings, heading).headings) found.emplace_back(t.pen, t.text);
        return found;
    };
    using Texts = std::vector<std::pair<PolyPoint, std::string>>;
    // The length line stays at y 200 whatever else the heading holds.
    const std::pair<PolyPoint, std::string> length[]
        = { { { 160, 200 }, "Sequence length" }, { { 260, 200 }, "12000" } };
    MapHeading trial;
    trial.trial = true;
    trial.studentName = "Ann";
    // A trial shows TRIAL SEQUENCE in place of the name and number, even when a student name is
    // set.
    EXPECT_EQ(texts(trial), (Texts { { { 160, 140 }, "TRIAL SEQUENCE" }, length[0], length[1] }));
    MapHeading named { false, "Ann Smith", 2309 };
    EXPECT_EQ(texts(named),
        (Texts { { { 160, 140 }, "Name" }, { { 210, 140 }, "Ann Smith" }, { { 160, 170 }, "Number" },
            { { 210, 170 }, "2309" }, length[0], length[1] }));
    MapHeading unnamed { false, "", 2309 };
    // An empty name drops the Name line and leaves the Number line at y 170.
    EXPECT_EQ(texts(unnamed),
        (Texts { { { 160, 170 }, "Number" }, { { 210, 170 }, "2309" }, length[0], length[1] }));
}

// The heading's first line says what the map is, at the picture's top left,
// and no label is laid over it.
TEST(MapLayout, TheHeadingSaysWhetherTheMoleculeIsLinearOrCircularAndItsLength) {
    // Sites crowded just before the origin: mirrored, their labels pile up
    // towards the top left, where the line stands.
    std::vector<std::pair<int32_t, int32_t>> sites { { 100, kEcoRI } };
    // Fifty-five BamHI sites 20 bp apart, from 10800 to 11880.
    for (int32_t at = 10800; at < 11900; at += 20) sites.push_back({ at, kBamHI });
    for (bool circular : { true, false }) {
        const Molecule m = MakeMolecule(12000, circular, sites);
        MapHeading heading { false, "", 2309 };
        heading.moleculeLine = circular ? "Circular molecule, 12000 bp" : "Linear molecule, 12000 bp";
        MapSettings settings = Showing({ kEcoRI, kBamHI }, -1);
        const MapLayout layout = LayOut(m, settings, heading);
        ASSERT_FALSE(layout.headings.empty());
        EXPECT_EQ(layout.headings.back().pen, kMapMoleculePen);
        EXPECT_EQ(layout.headings.back().text, heading.moleculeLine);
        // The molecule line's box is 10 high above its pen and as wide as FakeWidth measures its
        // text.
        const Rect line { kMapMoleculePen.y - 10, kMapMoleculePen.x, kMapMoleculePen.y,
            kMapMoleculePen.x + FakeWidth(heading.moleculeLine) };
        for (const auto* labels : { &layout.siteLabels, &layout.sizeLabels })
            for (const MapLabel& label : *labels)
                EXPECT_FALSE(LabelsOverlap(label.rect, line))
                    << label.text.text << (circular ? " circular" : " linear");
    }
    // Without the line (the command line's maps, older callers) the heading is as it was.
    MapSettings settings = Showing({ kEcoRI });
    // A default heading gives the Number line, its value and the two length texts: four in all.
    EXPECT_EQ(LayOut(MakeMolecule(12000, true, { { 3000, kEcoRI } }), settings).headings.size(), 4u);
}

TEST(MapLayout, EnzymeTableListsTheShownEnzymesAndTheirTotal) {
    Molecule m = MakeMolecule(
        12000, true, { { 1000, kApaI }, { 4000, kBamHI }, { 7000, kApaI }, { 9000, kHindIII } });
    auto table = [&] {
        std::vector<std::pair<PolyPoint, std::string>> found;
        for (const MapText& t : LayOut(m, Showing({ kApaI, kEcoRI, kHindIII })).enzymeTable)
            found.emplace_back(t.pen, t.text);
        return found;
    };
    using Texts = std::vector<std::pair<PolyPoint, std::string>>;
    // On the circle, names sit at x 450 and counts at x 490, one row every 20 from y 100, with
    // counts padded to three characters. A Total row follows; BamHI is not shown, so the total is
    // 2 + 0 + 1 = 3.
    EXPECT_EQ(table(),
        (Texts { { { 450, 100 }, "ApaI" }, { { 490, 100 }, "  2" }, { { 450, 120 }, "EcoRI" },
            { { 490, 120 }, "  0" }, { { 450, 140 }, "HindIII" }, { { 490, 140 }, "  1" },
            { { 450, 160 }, "Total  " }, { { 490, 160 }, "3" } }));
    m.circular = false;
    // On a line the table turns sideways: one column every 35 pixels, each count 3 pixels right of
    // its name, and an unpadded Total.
    EXPECT_EQ(table(),
        (Texts { { { 55, 80 }, "ApaI" }, { { 58, 100 }, "  2" }, { { 90, 80 }, "EcoRI" },
            { { 93, 100 }, "  0" }, { { 125, 80 }, "HindIII" }, { { 128, 100 }, "  1" },
            { { 160, 80 }, "Total" }, { { 160, 100 }, "3" } }));
}

// Independent of the layout's own checks: pixels x in [left, right), y in [top, bottom).
bool RectsShareAPixel(const Rect& a, const Rect& b) {
    // The ranges are half-open, so rectangles that only touch at an edge share no pixel.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Walks the line in small steps and asks whether a point lands on a label pixel.
bool LineTouchesRect(const MapLine& line, const Rect& r) {
    // A line whose bounding box misses the rectangle is rejected without sampling.
    if (std::max(line.from.x, line.to.x) < r.left || std::min(line.from.x, line.to.x) >= r.right
        || std::max(line.from.y, line.to.y) < r.top || std::min(line.from.y, line.to.y) >= r.bottom)
        return false;
    // Samples 201 evenly spaced points from end to end, each rounded to its nearest pixel.
    constexpr int kSteps = 200;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = line.from.x + (line.to.x - line.from.x) * (static_cast<double>(i) / kSteps);
        const double y = line.from.y + (line.to.y - line.from.y) * (static_cast<double>(i) / kSteps);
        const int32_t px = static_cast<int32_t>(std::lround(x));
        const int32_t py = static_cast<int32_t>(std::lround(y));
        if (r.left <= px && px < r.right && r.top <= py && py < r.bottom) return true;
    }
    return false;
}

TEST(MapLayout, NoLabelLiesOverAnotherLabelOrATickOnGeneratedMolecules) {
    struct Kind {
        MoleculeParameters parameters;
        int32_t seeds;
    };
    // The usual exercise, and short crowded molecules with sites close together.
    const Kind kinds[] = { { MoleculeParameters { 12, 50, 50, 0 }, 300 },
        { MoleculeParameters { 4, 10, 50, 0 }, 150 }, { MoleculeParameters { 30, 50, 50, 0 }, 50 } };
    int maps = 0;
    // Every molecule is laid out plain and mirrored, once in base pairs and once with two
    // decimals.
    for (const Kind& kind : kinds) {
        for (int32_t seed = 1; seed <= kind.seeds; ++seed) {
            // Seeds step by 7 from 1007, so each map comes from a different molecule.
            const Molecule m = GenerateMoleculeFromSeed(1000 + seed * 7, kind.parameters);
            for (const int32_t mirror : { 1, -1 }) {
                for (const int32_t decimals : { 0, 2 }) {
                    MapSettings settings = ShowingAll(mirror);
                    settings.sizeDecimals = decimals;
                    const MapLayout layout = LayOut(m, settings);
                    ++maps;
                    std::vector<Rect> labels;
                    for (const MapLabel& l : layout.siteLabels) labels.push_back(l.rect);
                    for (const MapLabel& l : layout.sizeLabels) labels.push_back(l.rect);
                    // ShowingAll shows every enzyme, so each site must get a letter.
                    ASSERT_EQ(layout.siteLabels.size(), static_cast<std::size_t>(m.siteCount));
                    for (std::size_t i = 0; i < labels.size(); ++i) {
                        for (std::size_t k = i + 1; k < labels.size(); ++k)
                            ASSERT_FALSE(RectsShareAPixel(labels[i], labels[k]))
                                << "seed " << seed << " labels " << i << " and " << k;
                        for (std::size_t t = 0; t < layout.ticks.size(); ++t)
                            ASSERT_FALSE(LineTouchesRect(layout.ticks[t], labels[i]))
                                << "seed " << seed << " label " << i << " tick " << t;
                    }
                }
            }
        }
    }
    // (300 + 150 + 50) molecules, times 2 mirrors, times 2 size units, gives 2000 maps.
    EXPECT_EQ(maps, 2000);
}

} // namespace
} // namespace bandex
