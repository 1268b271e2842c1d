/*
 * Checks DigestIntoLane, which turns a pipette load and a sample table into the fragment list of a
 * lane. The load holds the ticked enzymes, the partial flag, and a sample index or marker number.
 * The file also checks the marker labels and the enzyme label text. Complete digests list sizes
 * largest first. Partial digests list the single fragments in site order, then the longer runs up
 * to the lane's limit; on a circle this includes each arc that wraps back to its own site. A
 * sample is either the whole molecule or stored pieces named by their end sites.
 */
#include "core/bench/enzymes.h"
#include "core/bench/molecule_generation.h"
#include "core/bench/samples.h"
#include "molecule_builder.h"

#include <gtest/gtest.h>
#include <numeric>

namespace bandex {
namespace {

using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;

// Enzymes are numbered from 1, so enzyme e sets slot e - 1.
PipetteLoad Load(std::initializer_list<int32_t> enzymes) {
    PipetteLoad load;
    for (const int32_t e : enzymes) load.enzymes[e - 1] = true;
    return load;
}

// Sample 0 holds the whole molecule and is the only sample in this table.
SampleTable WholeOnly(const Molecule& m) {
    SampleTable samples;
    samples.samples[0] = WholeDnaSample(m);
    return samples;
}

std::vector<int32_t> Sizes(const Lane& lane) {
    std::vector<int32_t> sizes;
    for (const Fragment& f : lane.fragments) sizes.push_back(f.size);
    return sizes;
}

// Digests the whole-molecule table unless another table is given; sampleIndex picks the sample
// within whichever table is used.
Lane Digest(const Molecule& m, std::initializer_list<int32_t> enzymes, bool partial,
    const SampleTable* samples = nullptr, int32_t sampleIndex = 0) {
    Lane lane;
    lane.partial = partial;
    PipetteLoad load = Load(enzymes);
    load.sampleIndex = sampleIndex;
    const SampleTable whole = WholeOnly(m);
    DigestIntoLane(lane, load, samples ? *samples : whole, m);
    return lane;
}

const Molecule kLinear = MakeMolecule(12500, false, { { 1000, kEcoRI }, { 4000, kBamHI }, { 9000, kEcoRI } });
const Molecule kCircular
    = MakeMolecule(12500, true, { { 1000, kEcoRI }, { 4000, kBamHI }, { 9000, kEcoRI } });

struct DigestCase {
    const char* name;
    const Molecule* molecule;
    std::vector<int32_t> enzymes;
    bool partial;
    std::vector<int32_t> sizes;
    bool uncutCircular;
};

class DigestExamples : public ::testing::TestWithParam<DigestCase> { };

TEST_P(DigestExamples, GiveTheFragmentListOfTheLane) {
    const DigestCase& c = GetParam();
    Lane lane;
    lane.partial = c.partial;
    PipetteLoad load;
    for (const int32_t e : c.enzymes) load.enzymes[e - 1] = true;
    DigestIntoLane(lane, load, WholeOnly(*c.molecule), *c.molecule);
    EXPECT_EQ(Sizes(lane), c.sizes);
    EXPECT_EQ(lane.uncutCircular, c.uncutCircular);
}

// Linear EcoRI complete gives 8000, 3500, 1000. Partial lists 0 to 1000, 1000 to 9000 and 9000 to
// 12500 in site order, then the runs 0 to 9000, 0 to 12500 and 1000 to 12500. On the circle EcoRI
// gives 8000 and 3500 + 1000 = 4500 through the origin. The single BamHI site only opens the
// circle, so its 12500 band counts as cut and uncutCircular stays false.
INSTANTIATE_TEST_SUITE_P(WholeMolecule, DigestExamples,
    ::testing::Values(
        DigestCase { "LinearEcoComplete", &kLinear, { kEcoRI }, false, { 8000, 3500, 1000 }, false },
        DigestCase {
            "LinearEcoPartial", &kLinear, { kEcoRI }, true, { 1000, 8000, 3500, 9000, 12500, 11500 }, false },
        DigestCase { "LinearUncut", &kLinear, {}, false, { 12500 }, false },
        DigestCase {
            "LinearTwoEnzymes", &kLinear, { kEcoRI, kBamHI }, false, { 5000, 3500, 3000, 1000 }, false },
        DigestCase { "CircularEcoComplete", &kCircular, { kEcoRI }, false, { 8000, 4500 }, false },
        DigestCase { "CircularUncut", &kCircular, {}, false, { 12500 }, true },
        DigestCase { "CircularEnzymeWithoutSite", &kCircular, { 1 }, false, { 12500 }, true },
        DigestCase { "CircularOneSite", &kCircular, { kBamHI }, false, { 12500 }, false },
        DigestCase { "CircularOneSitePartialAddsNothing", &kCircular, { kBamHI }, true, { 12500 }, false },
        DigestCase {
            "CircularEcoPartial", &kCircular, { kEcoRI }, true, { 8000, 4500, 12500, 12500 }, false }),
    [](const ::testing::TestParamInfo<DigestCase>& testCase) { return testCase.param.name; });

TEST(Digestion, CircularFragmentsRunThroughTheOriginAndOneSiteOpensTheCircle) {
    const Lane eco = Digest(kCircular, { kEcoRI }, false);
    ASSERT_EQ(eco.fragments.size(), 2u);
    EXPECT_EQ(eco.fragments[1].fromSite, 3); // 9000 through the origin to 1000
    EXPECT_EQ(eco.fragments[1].toSite, 1);
    const Lane bam = Digest(kCircular, { kBamHI }, false);
    ASSERT_EQ(bam.fragments.size(), 1u);
    // A single site gives one fragment running from that site all the way round back to it.
    EXPECT_EQ(bam.fragments[0].fromSite, 2);
    EXPECT_EQ(bam.fragments[0].toSite, 2);
}

TEST(Digestion, StoredPiecesAreCutWithinTheirOwnEnds) {
    SampleTable samples = WholeOnly(kCircular);
    samples.sampleCount = 2;
    // The circle opened at site 1 (from = to), and the arc 9000 -> origin -> 1000 with a second piece.
    samples.samples[1].pieceCount = 1;
    samples.samples[1].pieces[0] = { 1, 1, false };
    samples.samples[2].pieceCount = 2;
    samples.samples[2].pieces[0] = { 3, 1, false };
    samples.samples[2].pieces[1] = { 1, 2, false };

    // BamHI at 4000 splits the circle opened at 1000 into 1000 to 4000 (3000) and 4000 round to
    // 1000 (9500). In sample 2 the arc 9000 to 1000 (4500) holds no BamHI site, and the piece 1000
    // to 4000 (3000) has it only at its end, so neither is cut.
    EXPECT_EQ(
        Sizes(Digest(kCircular, { kBamHI }, false, &samples, 1)), (std::vector<int32_t> { 9500, 3000 }));
    EXPECT_EQ(
        Sizes(Digest(kCircular, { kBamHI }, false, &samples, 2)), (std::vector<int32_t> { 4500, 3000 }));
    // The partial digest of the opened circle also lists the whole uncut piece of 12500.
    EXPECT_EQ(Sizes(Digest(kCircular, { kBamHI }, true, &samples, 1)),
        (std::vector<int32_t> { 3000, 9500, 12500 }));
}

TEST(Digestion, DamagedPiecesAndSampleIndicesAreLeftOut) {
    SampleTable samples = WholeOnly(kLinear);
    samples.sampleCount = 1;
    samples.samples[1].pieceCount = 4;
    samples.samples[1].pieces[0] = { 2, 77, false };
    samples.samples[1].pieces[1] = { 4, 4, false };
    samples.samples[1].pieces[2] = { -1, 2, false };
    samples.samples[1].pieces[3] = { 1, 3, false };
    // Only the piece from site 1 to site 3, 1000 to 9000, gives a fragment; its EcoRI sites are
    // its own ends, so nothing is cut inside it.
    EXPECT_EQ(Sizes(Digest(kLinear, { kEcoRI }, false, &samples, 1)), (std::vector<int32_t> { 8000 }));
    // Sample 5 lies beyond sampleCount 1, so the lane gets no fragments.
    EXPECT_TRUE(Digest(kLinear, { kEcoRI }, false, &samples, 5).fragments.empty());
    samples.samples[1].pieceCount = 9; // more than the five pieces a sample holds
    samples.samples[1].pieces.fill({ 1, 3, false });
    // A pieceCount above kMaxPieces is clipped, so each of the kMaxPieces pieces yields one 8000
    // fragment.
    EXPECT_EQ(Sizes(Digest(kLinear, { kEcoRI }, false, &samples, 1)), std::vector<int32_t>(kMaxPieces, 8000));
}

TEST(Digestion, MarkerLanesTakeTheMarkerSizesInTableOrder) {
    Lane lane;
    lane.marker = true;
    PipetteLoad load;
    load.marker = true;
    load.markerNumber = 3;
    // The lane takes the sizes of marker markerNumber, counted from 1, matching MarkerTable index
    // markerNumber - 1.
    DigestIntoLane(lane, load, WholeOnly(kLinear), kLinear);
    EXPECT_EQ(Sizes(lane), (std::vector<int32_t> { 14130, 9416, 6557, 4361, 2322, 2027, 564, 125 }));
    load.markerNumber = 1;
    // Loading marker 1 into the same lane replaces the eight fragments with its fifteen rather
    // than adding to them.
    DigestIntoLane(lane, load, WholeOnly(kLinear), kLinear);
    EXPECT_EQ(lane.fragments.size(), 15u);
    EXPECT_EQ(lane.fragments.back().size, 360);
}

// The marker picture labels the bands of the same table the digest loads;
// only the two largest lambda bands show their true sizes, larger than the
// sizes they run as.
TEST(Digestion, TheMarkerPictureLabelsTheBandsTheMarkerLanesTake) {
    const std::vector<int32_t> labels[kMarkerCount] = {
        { 8510, 7350, 6110, 4840, 3540, 2810, 1950, 1800, 1510, 1390, 1160, 980, 720, 480, 360 },
        { 21800, 7520, 5930, 5540, 4800, 3410 },
        { 23700, 9416, 6557, 4361, 2322, 2027, 564, 125 },
    };
    // For each marker the labels must equal the lane's sizes band for band, except the first
    // label, which may be larger than the size that band runs as.
    for (int32_t m = 1; m <= kMarkerCount; ++m) {
        Lane lane;
        lane.marker = true;
        PipetteLoad load;
        load.marker = true;
        load.markerNumber = m;
        DigestIntoLane(lane, load, WholeOnly(kLinear), kLinear);
        const Marker& marker = MarkerTable[static_cast<std::size_t>(m - 1)];
        std::vector<int32_t> shown;
        for (int32_t band = 0; band < marker.count; ++band) shown.push_back(MarkerBandLabel(marker, band));
        EXPECT_EQ(shown, labels[m - 1]) << m;
        ASSERT_EQ(Sizes(lane).size(), shown.size()) << m;
        EXPECT_GE(shown[0], Sizes(lane)[0]) << m;
        for (std::size_t band = 1; band < shown.size(); ++band)
            EXPECT_EQ(shown[band], Sizes(lane)[band]) << m;
    }
}

Molecule ManyEcoSites(bool circular, int32_t count) {
    std::vector<std::pair<int32_t, int32_t>> sites;
    for (int32_t i = 1; i <= count; ++i) sites.push_back({ i * 100, kEcoRI });
    // Sites every 100 bp from 100 to count * 100 with 500 bp after the last, so 40 sites give a
    // 4500 bp molecule of 41 pieces on a line.
    return MakeMolecule(count * 100 + 500, circular, sites);
}

TEST(Digestion, PartialDigestsStopAtTheLaneBounds) {
    // 41 fragments give 41 + 820 runs on a line and 40 + 1560 arcs on a circle.
    const Lane linear = Digest(ManyEcoSites(false, 40), { kEcoRI }, true);
    // Both lists are far above their caps, so each lane holds exactly its cap; no arc exceeds the
    // 4500 bp molecule.
    EXPECT_EQ(linear.fragments.size(), static_cast<std::size_t>(kMaxLaneFragments));
    const Lane circular = Digest(ManyEcoSites(true, 40), { kEcoRI }, true);
    EXPECT_EQ(circular.fragments.size(), static_cast<std::size_t>(kMaxCircularPartialFragments));
    for (const Fragment& f : circular.fragments) {
        EXPECT_GT(f.size, 0);
        EXPECT_LE(f.size, 4500);
    }
}

TEST(Digestion, CompleteDigestsListLargestFirstAndSumToTheLength) {
    // 400 generated molecules, each cut with two enzymes picked from the seed, possibly the same
    // one twice; each complete digest must sum to the length, be non-increasing and hold no empty
    // fragment.
    for (int32_t seed = 583907 + 1000; seed < 583907 + 1400; ++seed) {
        const Molecule m = GenerateMoleculeFromSeed(seed, MoleculeParameters {});
        const int32_t first = 1 + seed % kEnzymeCount;
        const int32_t second = 1 + (seed / 7) % kEnzymeCount;
        const Lane lane = Digest(m, { first, second }, false);
        const std::vector<int32_t> sizes = Sizes(lane);
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), m.length) << "seed " << seed;
        // Reverse iterators turn std::is_sorted into a check for non-increasing order.
        EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend())) << "seed " << seed;
        for (const int32_t size : sizes) EXPECT_GT(size, 0) << "seed " << seed;
    }
}

TEST(Digestion, EnzymeLabelNamesTheTickedEnzymesInOrder) {
    std::array<bool, kEnzymeCount> ticked {};
    // No ticked enzyme gives an empty label even for a partial digest; otherwise each name follows
    // a space, BamHI comes before EcoRI, and " (P)" marks a partial digest.
    EXPECT_EQ(EnzymeLabel(ticked, true), "");
    ticked[kEcoRI - 1] = true;
    ticked[kBamHI - 1] = true;
    EXPECT_EQ(EnzymeLabel(ticked, false), " BamHI EcoRI");
    EXPECT_EQ(EnzymeLabel(ticked, true), " BamHI EcoRI (P)");
}

} // namespace
} // namespace bandex
