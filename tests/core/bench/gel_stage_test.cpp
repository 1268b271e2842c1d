/*
 * Checks the gel stage. RunGelAllowed decides when the gel may run, and GelStatusRadio and
 * LaneText give the controls their state. RunLoadedLanes runs each loaded lane against the
 * molecule and returns, one entry per track, the distinct band distances still on the gel in
 * ascending order.
 */
#include "core/bench/gel_run.h"
#include "core/bench/gel_run_step.h"
#include "core/bench/gel_stage.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace bandex {
namespace {

// Lanes are indexed by track number from 1; loaded flags may be set past the count.
GelState Tracks(int32_t count, std::initializer_list<int32_t> loaded) {
    GelState gel;
    gel.trackCount = count;
    for (int32_t t : loaded) gel.lanes[static_cast<std::size_t>(t)].loaded = true;
    return gel;
}

TEST(GelStage, RunTheGelWaitsForOneTrackOrWithFullGelsForEvery) {
    struct Case {
        GelState gel;
        bool fullGels;
        bool allowed;
    };
    // Without full gels one loaded track suffices; with them every track up to the count must be
    // loaded, and flags beyond the count are ignored.
    const Case cases[] = {
        { Tracks(5, {}), false, false }, { Tracks(5, { 3 }), false, true },
        { Tracks(5, { 1, 2, 3, 4 }), true, false }, { Tracks(5, { 1, 2, 3, 4, 5 }), true, true },
        { Tracks(4, { 1, 2, 3, 4 }), true, true },
        { Tracks(4, { 5, 6, 7 }), false, false }, // loaded flags beyond the gel do not count
    };
    for (const Case& c : cases) EXPECT_EQ(RunGelAllowed(c.gel, c.fullGels), c.allowed);
}

TEST(GelStage, StatusRadioFollowsTheStage) {
    // Each tested flag combination picks one of the radio ids 41 to 44.
    EXPECT_EQ(GelStatusRadio(true, false, false), 41);
    EXPECT_EQ(GelStatusRadio(false, false, false), 42);
    EXPECT_EQ(GelStatusRadio(false, true, false), 43);
    EXPECT_EQ(GelStatusRadio(false, true, true), 44);
}

TEST(GelStage, LaneTextsKeepThirtyCharacters) {
    // Longer texts are cut to their first 30 characters; shorter ones pass unchanged.
    EXPECT_EQ(LaneText(std::string(40, 'x')), std::string(30, 'x'));
    EXPECT_EQ(LaneText(" EcoRI"), " EcoRI");
}

// A circular molecule of 12500 bp: EcoRI at 1000 and 9000, BamHI at 4000.
Molecule Circle() {
    Molecule m;
    m.length = 12500;
    m.circular = true;
    m.siteCount = 3;
    m.sitePositions[1] = 1000;
    m.sitePositions[2] = 4000;
    m.sitePositions[3] = 9000;
    // Slot 4, past the last of the three sites, holds the molecule length.
    m.sitePositions[4] = 12500;
    m.siteEnzymes[1] = 5;
    m.siteEnzymes[2] = 2;
    m.siteEnzymes[3] = 5;
    // With this shift an uncut circle runs as 12500 + 1000 = 13500.
    m.circularShift = 1000;
    return m;
}

TEST(GelRunStep, OnlyLoadedTracksRunAndCirclesRunShifted) {
    const Molecule m = Circle();
    SampleTable samples;
    samples.samples[0] = WholeDnaSample(m);
    GelState gel = Tracks(5, { 1, 2 });
    LaneTable& lanes = gel.lanes;
    PipetteLoad uncut;
    DigestIntoLane(lanes[1], uncut, samples, m);
    PipetteLoad partialEco;
    // Slot 4 is enzyme 5, EcoRI.
    partialEco.enzymes[4] = true;
    partialEco.partial = true;
    lanes[2].partial = true;
    DigestIntoLane(lanes[2], partialEco, samples, m);
    const size_t partialFragments = lanes[2].fragments.size();
    PipetteLoad completeEco = partialEco;
    completeEco.partial = false;
    DigestIntoLane(lanes[4], completeEco, samples, m); // loaded flag not set: not run

    // One entry per track of the gel, five here, with track t at index t - 1.
    const auto bands = RunLoadedLanes(gel, m, 100, 6000);
    ASSERT_EQ(bands.size(), 5u);
    EXPECT_TRUE(lanes[1].uncutCircular);
    EXPECT_EQ(bands[0], (TrackBands { BandDistance(13500, 100, 6000) }))
        << "the uncut circle runs 1000 bp larger";
    ASSERT_EQ(lanes[2].fragments.size(), partialFragments + 1) << "the uncut circles of a partial digest";
    EXPECT_EQ(lanes[2].fragments.back().size, 13500);
    EXPECT_EQ(lanes[2].fragments.back().bandDistance, BandDistance(13500, 100, 6000));
    // Bands to draw: each distance once, in order, only those on the gel.
    TrackBands distinct;
    for (const Fragment& f : lanes[2].fragments)
        if (f.bandDistance < 360) distinct.push_back(f.bandDistance);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(bands[1], distinct);
    for (const Fragment& f : lanes[2].fragments)
        EXPECT_FALSE(f.cuttable) << "partial bands are never cuttable";
    // The uncut circle of lane 1 is a complete-digest band on the gel, so it is cuttable.
    for (const Fragment& f : lanes[1].fragments) EXPECT_TRUE(f.cuttable);
    EXPECT_TRUE(bands[3].empty());
    EXPECT_EQ(lanes[4].fragments[0].bandDistance, 0) << "a lane not loaded is left alone";
}

} // namespace
} // namespace bandex
