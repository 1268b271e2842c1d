/*
 * Checks the gel run. BandDistance maps a fragment size, a rate factor and a time-voltage product
 * to a distance in pixels. PrepareLaneForRun applies the molecule's circular shift to circular
 * lanes before the run. RunLane sets each fragment's distance and cuttable flag, and RateFactor
 * builds the rate factor from two shares.
 */
#include "core/bench/gel_run.h"
#include "molecule_builder.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace bandex {
namespace {

struct DistanceCase {
    int32_t size;
    int64_t rateFactor;
    int64_t timeVoltage;
    int32_t distance;
};

// gtest names allow only letters, digits and underscores, so a minus sign in a case becomes 'm'.
std::string CaseName(const ::testing::TestParamInfo<DistanceCase>& info) {
    const DistanceCase& c = info.param;
    std::string name = "size" + std::to_string(c.size) + "_k" + std::to_string(c.rateFactor) + "_tv"
        + std::to_string(c.timeVoltage);
    for (char& ch : name) {
        if (ch == '-') ch = 'm';
    }
    return name;
}

class BandDistances : public ::testing::TestWithParam<DistanceCase> { };

TEST_P(BandDistances, FollowTheLogLinearLaw) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(BandDistance(c.size, c.rateFactor, c.timeVoltage), c.distance) << "size " << c.size;
}

// At factor 100 and 6000, larger fragments run shorter: 8510 reaches 54 and 360 reaches 312. Both
// 17000 and 20000 stop at 2, and 200 lands at 360, one pixel beyond 201.
INSTANTIATE_TEST_SUITE_P(ReferenceRun, BandDistances,
    ::testing::Values(DistanceCase { 8510, 100, 6000, 54 }, DistanceCase { 3500, 100, 6000, 126 },
        DistanceCase { 1000, 100, 6000, 228 }, DistanceCase { 360, 100, 6000, 312 },
        DistanceCase { 12500, 100, 6000, 23 }, DistanceCase { 14000, 100, 6000, 13 },
        DistanceCase { 14130, 100, 6000, 13 }, DistanceCase { 200, 100, 6000, 360 },
        DistanceCase { 201, 100, 6000, 359 }, DistanceCase { 125, 100, 6000, 398 },
        DistanceCase { 17000, 100, 6000, 2 }, DistanceCase { 20000, 100, 6000, 2 }),
    CaseName);

// Doubling the time-voltage product about doubles the distance, 228 to 457 for 1000 bp; a factor
// of 105 moves 1000 bp from 228 to 240.
INSTANTIATE_TEST_SUITE_P(LongerAndFasterRuns, BandDistances,
    ::testing::Values(DistanceCase { 1000, 100, 12000, 457 }, DistanceCase { 8000, 100, 12000, 119 },
        DistanceCase { 360, 100, 12000, 624 }, DistanceCase { 1000, 105, 6000, 240 },
        DistanceCase { 8000, 105, 6000, 62 }, DistanceCase { 13500, 100, 6000, 16 }),
    CaseName);

// Sizes of 0 or less and a negative factor give 2; a huge factor saturates at the int32 maximum
// instead of overflowing.
INSTANTIATE_TEST_SUITE_P(OutOfRangeInputs, BandDistances,
    ::testing::Values(DistanceCase { 0, 100, 6000, 2 }, DistanceCase { -40, 100, 6000, 2 },
        DistanceCase { 1, 100, 6000, 791 }, DistanceCase { 1, -100, 6000, 2 },
        DistanceCase {
            1, std::numeric_limits<int64_t>::max() / 2, 96000, std::numeric_limits<int32_t>::max() }),
    CaseName);

// Only each fragment's size comes from the list; the other fields are the same for every fragment.
Lane LaneOf(std::vector<int32_t> sizes, bool partial) {
    Lane lane;
    lane.partial = partial;
    for (const int32_t size : sizes) lane.fragments.push_back({ 1, 2, size, 0, false });
    return lane;
}

TEST(GelRun, UncutCircleRunsWithTheMoleculesShiftAndPartialCirclesGainTheirCircles) {
    Molecule m = test_support::MakeMolecule(12500, true, { { 1000, test_support::kEcoRI } });
    // The shift is added to the uncut circle's size in either direction, and a partial circular
    // digest gains one fragment of the shifted size; marker lanes and linear molecules gain
    // nothing.
    for (const int32_t shift : { 1000, -1000 }) {
        m.circularShift = shift;
        Lane uncut = LaneOf({ 12500 }, false);
        uncut.uncutCircular = true;
        PrepareLaneForRun(uncut, m);
        EXPECT_EQ(uncut.fragments[0].size, 12500 + shift);

        Lane partial = LaneOf({ 8000, 4500, 12500, 12500 }, true);
        PrepareLaneForRun(partial, m);
        ASSERT_EQ(partial.fragments.size(), 5u);
        EXPECT_EQ(partial.fragments.back().size, 12500 + shift);
    }
    Lane marker = LaneOf({ 14130 }, true);
    marker.marker = true;
    marker.uncutCircular = true;
    PrepareLaneForRun(marker, m);
    EXPECT_EQ(marker.fragments.size(), 1u);
    EXPECT_EQ(marker.fragments[0].size, 14130);

    m.circular = false;
    Lane linearPartial = LaneOf({ 1000, 8000 }, true);
    PrepareLaneForRun(linearPartial, m);
    EXPECT_EQ(linearPartial.fragments.size(), 2u);
}

// Size 150 runs to 383 and counts as off the gel. Of the rest only indices up to 99 are cuttable,
// so index 100 onward is not, though still on the gel at 228. No fragment of the partial lane is
// cuttable.
TEST(GelRun, OnlyCompleteDigestBandsOnTheGelWithinTheFirstHundredAreCuttable) {
    std::vector<int32_t> sizes(120, 1000);
    sizes[0] = 150; // runs off the gel
    Lane complete = LaneOf(sizes, false);
    RunLane(complete, 100, 6000);
    EXPECT_EQ(complete.fragments[0].bandDistance, 383);
    EXPECT_FALSE(complete.fragments[0].cuttable);
    EXPECT_TRUE(complete.fragments[1].cuttable);
    EXPECT_TRUE(complete.fragments[99].cuttable);
    EXPECT_FALSE(complete.fragments[100].cuttable);
    EXPECT_EQ(complete.fragments[119].bandDistance, 228);

    Lane partial = LaneOf({ 1000, 8000 }, true);
    RunLane(partial, 100, 6000);
    EXPECT_EQ(partial.fragments[0].bandDistance, 228);
    EXPECT_FALSE(partial.fragments[0].cuttable);
    EXPECT_FALSE(partial.fragments[1].cuttable);
}

TEST(GelRun, RateFactorAddsBothShares) {
    EXPECT_EQ(RateFactor(0, 0), 100);
    // RateFactor is 100 plus both shares, summed in 64 bits so two int32 maxima do not overflow.
    EXPECT_EQ(RateFactor(3, 5), 108);
    EXPECT_EQ(RateFactor(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()),
        100 + 2 * static_cast<int64_t>(std::numeric_limits<int32_t>::max()));
}

} // namespace
} // namespace bandex
