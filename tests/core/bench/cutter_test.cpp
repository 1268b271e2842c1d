/*
 * Checks the cutter logic of the bench. It covers which cutter and hole images a track count picks
 * and where the cutter and its hole mark sit. It also covers the one-pixel-wide rectangle a band
 * occupies and how much a cutter overlaps it. Last comes the CutterCheck that CheckCutter builds
 * from all lanes, which CutOutAvailable, ActivateCutterMessage and CueOf then read. Rects here are
 * written top, left, bottom, right, and CutterRectAt takes the left coordinate before the top one.
 * The gel lies sideways: a band's distance runs along x and a lane's width along y.
 */
#include "core/bench/cutter.h"
#include "molecule_builder.h"
#include "test_gel.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;
using test_support::TestGel;

// A 12500 bp linear molecule with EcoRI sites at 1000 and 9000 and a BamHI site at 4000; a
// complete EcoRI digest gives 8000, 3500 and 1000.
const Molecule kLinear = MakeMolecule(12500, false, { { 1000, kEcoRI }, { 4000, kBamHI }, { 9000, kEcoRI } });

TEST(CutterImages, TallCutterForFourOrFiveTracksShortForSixOrSeven) {
    struct Case {
        int32_t tracks;
        int32_t cutter, hole, width, height, holeWidth, holeHeight;
    };
    namespace bench = control::main_window;
    // Four and five tracks take the tall cutter, 12 by 31 pixels with a 14 by 30 hole; six and
    // seven take the short one, 12 by 25 with a 14 by 26 hole.
    for (const Case& c : { Case { 4, bench::kCutter, bench::kHoleTemplate, 12, 31, 14, 30 },
             Case { 5, bench::kCutter, bench::kHoleTemplate, 12, 31, 14, 30 },
             Case { 6, bench::kShortCutter, bench::kShortHoleTemplate, 12, 25, 14, 26 },
             Case { 7, bench::kShortCutter, bench::kShortHoleTemplate, 12, 25, 14, 26 } }) {
        const CutterImages images = CutterImagesFor(c.tracks);
        EXPECT_EQ(images.cutterControl, c.cutter) << c.tracks << " tracks";
        EXPECT_EQ(images.holeTemplate, c.hole) << c.tracks << " tracks";
        EXPECT_EQ(images.cutterWidth, c.width);
        EXPECT_EQ(images.cutterHeight, c.height);
        EXPECT_EQ(images.holeWidth, c.holeWidth);
        EXPECT_EQ(images.holeHeight, c.holeHeight);
    }
}

TEST(CutterPlaces, HomeCutterRectAndHoleMark) {
    EXPECT_EQ(kCutterHomeLeft, 5);
    EXPECT_EQ(kCutterHomeTop, 10);
    // The tall cutter at home spans y 10 to 41 and x 5 to 17, so 31 high and 12 wide; the short
    // one placed at (100, 70) reaches y 95 and x 112.
    EXPECT_EQ(CutterRectAt(kCutterHomeLeft, kCutterHomeTop, kTallCutter), (Rect { 10, 5, 41, 17 }));
    EXPECT_EQ(CutterRectAt(100, 70, kShortCutter), (Rect { 70, 100, 95, 112 }));

    GelGeometry geometry; // origin x 20
    // The mark sits at v = cutter top + 1 = 71 and h = 100 + 19 - 20 = 99; moving the gel origin
    // to 30 moves it to 89.
    const Point hole = HoleMarkPlace(CutterRectAt(100, 70, kTallCutter), geometry);
    EXPECT_EQ(hole.v, 71) << "one pixel below the cutter's top";
    EXPECT_EQ(hole.h, 99) << "cutter left + 19 - gel origin x";
    geometry.originX = 30;
    EXPECT_EQ(HoleMarkPlace(CutterRectAt(100, 70, kTallCutter), geometry).h, 89);
}

TEST(BandHitRect, SpansTheLaneWidthFromTheSlotTopOnePixelWide) {
    struct Case {
        int32_t tracks, lane, distance;
        Rect rect;
    };
    // Slots (after shrinking) start at y 63 and their right edge is x 45; lane
    // widths 35 and 20, slot pitch 43 and 25.
    for (const Case& c : { Case { 4, 1, 54, { 63, 99, 98, 100 } }, Case { 4, 4, 2, { 192, 47, 227, 48 } },
             Case { 7, 1, 359, { 63, 404, 83, 405 } }, Case { 7, 7, 100, { 213, 145, 233, 146 } } }) {
        // Worked case: with 4 tracks lane 4 starts at 63 + 3 * 43 = 192 and ends 35 lower at 227,
        // and distance 2 puts the band at x 45 + 2 = 47 to 48; with 7 tracks lane 7 starts at 63 +
        // 6 * 25 = 213.
        GelGeometry geometry;
        // LayOutGel fills the geometry for the track count before BandHitRect reads it.
        LayOutGel(geometry, c.tracks);
        EXPECT_EQ(BandHitRect(geometry, c.lane, c.distance), c.rect)
            << c.tracks << " tracks, lane " << c.lane << ", distance " << c.distance;
    }
}

TEST(CutterOverlap, EdgesAndHeight) {
    // The lane 1 band at distance 54 on a 4-track gel from the test above: y 63 to 98, x 99 to
    // 100.
    const Rect band { 63, 99, 98, 100 };
    struct Case {
        const char* what;
        Rect cutter;
        std::optional<int32_t> height;
    };
    // The result is the overlap along y, e.g. 64 to 95 gives 31 and 80 to 98 gives 18. At the x
    // edges the cases are not symmetric: a cutter whose left equals the band's right still counts,
    // one whose right equals the band's left does not. Along y a cutter bottom on the band top
    // gives no overlap, while a cutter top on the band bottom gives an overlap of 0 rather than
    // none.
    for (const Case& c : {
             Case { "covers the band", { 64, 94, 95, 106 }, 31 },
             Case { "reaches past the band's bottom", { 80, 94, 111, 106 }, 18 },
             Case { "starts above the band's top", { 40, 94, 71, 106 }, 8 },
             Case { "cutter left on the band's right edge", { 64, 100, 95, 112 }, 31 },
             Case { "cutter right on the band's left edge", { 64, 87, 95, 99 }, std::nullopt },
             Case { "cutter bottom on the band's top", { 32, 94, 63, 106 }, std::nullopt },
             Case { "cutter top on the band's bottom", { 98, 94, 129, 106 }, 0 },
             Case { "right of the band", { 64, 101, 95, 113 }, std::nullopt },
         })
        EXPECT_EQ(CutterOverlapHeight(c.cutter, band), c.height) << c.what;
}

// Lane 1 whole DNA cut with EcoRI (8000, 3500, 1000), lane 2 marker SPP1
// (3540 runs one pixel short of 3500), lane 3 a partial EcoRI digest, lane 4
// left from an earlier gel: it holds bands but is not loaded now.
class CheckCutterTest : public ::testing::Test {
protected:
    // A 4-track gel holding kLinear; its lane table is indexed by track number starting at 1.
    TestGel gel { kLinear, 4 };
    void SetUp() override {
        gel.Load(1, { kEcoRI });
        gel.LoadMarker(2, 1);
        gel.Load(3, { kEcoRI }, true);
        gel.Load(4, { kEcoRI });
        // Lane 4 keeps the fragments of its digest, so the loaded flag alone decides whether
        // CheckCutter sees them.
        gel.lanes[4].loaded = false;
    }
    // Returns the distance of the first fragment of the given size in that lane; a missing size
    // records a non-fatal failure and returns 0 so the calling test can go on.
    int32_t Distance(int32_t lane, int32_t size) const {
        for (const Fragment& f : gel.lanes[lane].fragments)
            if (f.size == size) return f.bandDistance;
        ADD_FAILURE() << "no fragment of " << size << " in lane " << lane;
        return 0;
    }
    // Checks the cutter against every lane of the fixture with the fixture's own geometry and
    // track count.
    CutterCheck Check(const Rect& cutter) const {
        return CheckCutter(cutter, gel.Lanes(), gel.geometry, gel.Tracks());
    }
};

TEST_F(CheckCutterTest, FlagsWhatLiesUnderTheCutter) {
    const int32_t d3500 = Distance(1, 3500);
    ASSERT_EQ(d3500, 126);
    // These band rectangles at the 3500 distance in lanes 2 and 3 are used to place cutters that
    // straddle lanes.
    const Rect lane2 = BandHitRect(gel.geometry, 2, d3500);
    const Rect lane3 = BandHitRect(gel.geometry, 3, d3500);
    struct Case {
        const char* what;
        Rect cutter;
        int32_t selectedLane;
        bool nothingCuttable, tooLittle, markerHit, partialHit, available;
    };
    // The third argument of CutterOn shifts the cutter off the band: an overlap of 28 pixels still
    // counts, 27 sets tooLittle. In these cases a cut out is available only where a cuttable band
    // is covered enough and no marker or partial band is touched. A partial band alone leaves
    // nothingCuttable set, and a cutter touching lanes 2 and 3 selects lane 2 and raises all three
    // flags.
    const Case cases[] = {
        { "a cuttable band covered", gel.CutterOn(1, d3500), 1, false, false, false, false, true },
        { "covered by exactly the band hit height (28)", gel.CutterOn(1, d3500, 7), 1, false, false, false,
            false, true },
        { "covered by one pixel less", gel.CutterOn(1, d3500, 8), 1, false, true, false, false, false },
        { "gel without bands", gel.CutterOn(1, 300), 0, true, false, false, false, false },
        { "on the bench above the gel", CutterRectAt(kCutterHomeLeft, kCutterHomeTop, kTallCutter), 0, true,
            false, false, false, false },
        { "marker band", gel.CutterOn(2, d3500), 2, false, false, true, false, false },
        { "partial band", gel.CutterOn(3, d3500), 3, true, false, false, true, false },
        { "between marker and partial lane, touching both",
            CutterRectAt(lane2.left - 5, lane2.bottom - 10, kTallCutter), 2, false, true, true, true, false },
        { "reaching into the partial lane from below the marker",
            CutterRectAt(lane3.left - 5, lane3.top - 30, kTallCutter), 2, false, true, true, true, false },
        { "a lane not loaded on this gel", gel.CutterOn(4, d3500), 0, true, false, false, false, false },
    };
    for (const Case& c : cases) {
        const CutterCheck check = Check(c.cutter);
        EXPECT_EQ(check.selectedLane, c.selectedLane) << c.what;
        EXPECT_EQ(check.nothingCuttable, c.nothingCuttable) << c.what;
        EXPECT_EQ(check.tooLittle, c.tooLittle) << c.what;
        EXPECT_EQ(check.markerHit, c.markerHit) << c.what;
        EXPECT_EQ(check.partialHit, c.partialHit) << c.what;
        EXPECT_EQ(check.CutOutAvailable(), c.available) << c.what;
    }
}

TEST_F(CheckCutterTest, BandsOffTheGelOrAlreadyCutAreNotCuttable) {
    // Complete digests list largest first, so index 1 is the 3500 band and index 0 the 8000 band.
    Fragment& band = gel.lanes[1].fragments[1];
    const Rect cutter = gel.CutterOn(1, band.bandDistance);
    // Clearing cuttable after placing the cutter leaves the band under it, so lane 1 is still
    // selected while nothing is cuttable.
    band.cuttable = false;
    CutterCheck check = Check(cutter);
    EXPECT_TRUE(check.nothingCuttable);
    EXPECT_EQ(check.selectedLane, 1) << "the band is still there";

    // A band that ran off the gel counts for nothing, whatever its mark says.
    Fragment& off = gel.lanes[1].fragments[0];
    // A band at kGelLength lies beyond the gel; it is neither selected nor cuttable despite its
    // flag.
    off.bandDistance = kGelLength;
    off.cuttable = true;
    check = Check(gel.CutterOn(1, kGelLength));
    EXPECT_TRUE(check.nothingCuttable);
    EXPECT_EQ(check.selectedLane, 0);
}

TEST_F(CheckCutterTest, OnlyTracksOfThisGelAreLookedAt) {
    gel.lanes[4].loaded = true;
    const Rect cutter = gel.CutterOn(4, Distance(4, 3500));
    // The same cutter on lane 4 finds its band when the track count is 4 and nothing when it is 3,
    // so tracks past the count are not examined.
    EXPECT_TRUE(CheckCutter(cutter, gel.Lanes(), gel.geometry, 4).CutOutAvailable());
    EXPECT_EQ(CheckCutter(cutter, gel.Lanes(), gel.geometry, 3).selectedLane, 0);
}

// On a 6- or 7-track gel the cutter can cover one band fully and reach a few
// pixels into the next lane.
TEST(CheckCutterAcrossLanes, ACutBandInTheNextLaneDoesNotTakeTheSelection) {
    TestGel gel { kLinear, 7 };
    gel.Load(1, { kEcoRI });
    gel.Load(2, { kEcoRI });
    const int32_t d = gel.lanes[1].fragments[1].bandDistance;
    // The short cutter is 25 high: it starts 3 pixels inside lane 1, covers the remaining 17, the
    // 5-pixel gap and 3 pixels of lane 2, so 17 + 5 + 3 = 25.
    const Rect cutter = gel.CutterOn(1, d, 3); // 17 pixels of lane 1, 3 of lane 2
    ASSERT_EQ(CutterOverlapHeight(cutter, BandHitRect(gel.geometry, 2, d)), 3);

    CutterCheck check = CheckCutter(cutter, gel.Lanes(), gel.geometry, 7);
    // A 3-pixel overlap with a cuttable band in lane 2 counts as too little and blocks the cut
    // even though lane 1's band is fully covered.
    EXPECT_TRUE(check.tooLittle) << "the band of lane 2 is barely under the cutter";
    EXPECT_FALSE(check.CutOutAvailable());

    // Once lane 2's band is no longer cuttable its slight overlap is ignored and lane 1's band can
    // be cut.
    gel.lanes[2].fragments[1].cuttable = false; // cut out before
    check = CheckCutter(cutter, gel.Lanes(), gel.geometry, 7);
    EXPECT_TRUE(check.CutOutAvailable());
    EXPECT_EQ(check.selectedLane, 1);
}

TEST(ActivateCutterMessage, ExplainsWhyNothingCanBeCut) {
    // A default CutterCheck plays a cutter over nothing; the other two clear nothingCuttable and
    // raise a single flag.
    CutterCheck nothing;
    CutterCheck tooLittle;
    tooLittle.nothingCuttable = false;
    tooLittle.tooLittle = true;
    CutterCheck marker;
    marker.nothingCuttable = false;
    marker.markerHit = true;
    struct Case {
        bool noCutYet, moved;
        CutterCheck check;
        int32_t message;
    };
    // In these cases message 26 comes when no cut was made yet or the cutter has not moved. After
    // a move, 28 covers nothing cuttable and a marker hit, and 27 covers too little.
    for (const Case& c : { Case { true, true, tooLittle, 26 }, Case { false, false, tooLittle, 26 },
             Case { false, true, nothing, 28 }, Case { false, true, marker, 28 },
             Case { false, true, tooLittle, 27 } })
        EXPECT_EQ(ActivateCutterMessage(c.noCutYet, c.moved, c.check), c.message);
}

} // namespace
} // namespace bandex

namespace bandex {
namespace {

TEST(CueOf, ReadyOnlyWhenACutIsPossibleAndWaitingOverNothing) {
    CutterCheck overNothing;
    CutterCheck ready;
    ready.selectedLane = 2;
    ready.nothingCuttable = false;
    // cutBefore keeps the default nothingCuttable, which must be true, since clearing it is all
    // that separates ready from cutBefore.
    CutterCheck cutBefore; // a band whose DNA is gone
    cutBefore.selectedLane = 2;
    CutterCheck tooLittle = ready;
    tooLittle.tooLittle = true;
    CutterCheck marker = ready;
    marker.markerHit = true;
    CutterCheck partial;
    partial.selectedLane = 1;
    partial.partialHit = true;
    // Ready needs a selected lane with a cuttable band and none of the blocking flags; a selected
    // lane without that gives Blocked, and no lane at all gives Waiting.
    EXPECT_EQ(CueOf(overNothing), CutterCue::Waiting);
    EXPECT_EQ(CueOf(ready), CutterCue::Ready);
    for (const CutterCheck& check : { cutBefore, tooLittle, marker, partial })
        EXPECT_EQ(CueOf(check), CutterCue::Blocked);
}

} // namespace
} // namespace bandex
