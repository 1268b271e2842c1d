// The standard curve: a least-squares line through log size against
// distance, or a curve from marker point to marker point, and the sizes read
// off either, inside and beyond the marker bands.

#include "core/bench/enzymes.h"
#include "core/bench/gel_run.h"
#include "core/sizes/ruler_reading.h"
#include "core/sizes/standard_curve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace bandex {
namespace {

// Points on log10 size = 4 - 0.25 distance: 10000 bp at 0, 1000 bp at 4, 100 bp at 8.
std::vector<MarkerPoint> OnALine() {
    std::vector<MarkerPoint> points;
    for (double d : { 1.0, 2.5, 4.0, 6.0, 7.5 }) points.push_back({ d, std::pow(10.0, 4.0 - 0.25 * d) });
    return points;
}

TEST(StandardCurve, AStraightLineThroughPointsOnALineIsThatLine) {
    // Five points exactly on the line give back its slope and intercept, with r² of 1.
    const auto curve = FitStandardCurve(OnALine(), CurveKind::StraightLine);
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->slope, -0.25, 1e-12);
    EXPECT_NEAR(curve->intercept, 4.0, 1e-12);
    ASSERT_TRUE(curve->rSquared);
    EXPECT_NEAR(*curve->rSquared, 1.0, 1e-12);
    struct Case {
        double distance;
        double size;
        bool beyond;
    };
    // The markers run from distance 1 to 7.5 and the one at 1 still counts as inside, so only 0
    // and 8 are flagged. Distance 3 reads 10^3.25, about 1778 bp.
    for (const Case& c :
        { Case { 4.0, 1000.0, false }, Case { 3.0, std::pow(10.0, 3.25), false }, Case { 0.0, 10000.0, true },
            Case { 8.0, 100.0, true }, Case { 1.0, std::pow(10.0, 3.75), false } }) {
        const SizeReading reading = ReadSize(*curve, c.distance);
        EXPECT_NEAR(reading.size / c.size, 1.0, 1e-9) << c.distance;
        EXPECT_EQ(reading.beyondMarkers, c.beyond) << c.distance;
    }
}

TEST(StandardCurve, ScatteredPointsGetTheLeastSquaresLine) {
    // log sizes 3.1, 2.9, 3.0 at distances 0, 1, 2: the line through their
    // means (1, 3.0) with slope -0.05.
    const std::vector<MarkerPoint> points { { 0, std::pow(10.0, 3.1) }, { 1, std::pow(10.0, 2.9) },
        { 2, std::pow(10.0, 3.0) } };
    const auto curve = FitStandardCurve(points, CurveKind::StraightLine);
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->slope, -0.05, 1e-12);
    // The intercept is the mean log size less slope times mean distance: 3.0 + 0.05 × 1 = 3.05.
    EXPECT_NEAR(curve->intercept, 3.05, 1e-12);
    EXPECT_NEAR(*curve->rSquared, 0.25, 1e-12); // sxy² / (sxx syy) = 0.01 / (2 x 0.02)
}

TEST(StandardCurve, NeedsTwoDifferentDistancesOfUsableBands) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every set fails for both curve kinds. Each has too few points, only one distance, or a
    // second point with a negative or NaN distance, a zero size or an infinite size.
    const std::vector<std::vector<MarkerPoint>> tooFew {
        {},
        { { 2.0, 1000.0 } },
        { { 2.0, 1000.0 }, { 2.0, 2000.0 } }, // one distance
        { { 2.0, 1000.0 }, { -1.0, 2000.0 } }, // a distance below 0
        { { 2.0, 1000.0 }, { 3.0, 0.0 } }, // no size
        { { 2.0, 1000.0 }, { nan, 500.0 } },
        { { 2.0, 1000.0 }, { 3.0, std::numeric_limits<double>::infinity() } },
    };
    for (std::size_t i = 0; i < tooFew.size(); ++i)
        for (CurveKind kind : { CurveKind::StraightLine, CurveKind::PointToPoint })
            EXPECT_FALSE(FitStandardCurve(tooFew[i], kind)) << "case " << i;
    EXPECT_TRUE(FitStandardCurve(
        std::vector<MarkerPoint> { { 0.0, 1000.0 }, { 3.0, 500.0 } }, CurveKind::StraightLine))
        << "a band at distance 0 counts";
}

TEST(StandardCurve, PointToPointIsStraightOnTheLogScaleBetweenNeighbours) {
    const std::vector<MarkerPoint> points { { 6.0, 500.0 }, { 2.0, 8000.0 }, { 4.0, 2000.0 } };
    const auto curve = FitStandardCurve(points, CurveKind::PointToPoint);
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->points.size(), 3u);
    EXPECT_EQ(curve->points.front().distance, 2.0) << "sorted by distance";
    EXPECT_NEAR(curve->points.front().size, 8000.0, 1e-9);
    struct Case {
        double distance;
        double size;
        bool beyond;
    };
    // Between neighbours the log size is linear, so 3 reads sqrt(8000 × 2000) = 4000 and 5 reads
    // 1000. Outside the markers the end segments carry on, quartering the size every two units, so
    // 1 gives 16000 and 7 gives 250.
    for (const Case& c : {
             Case { 2.0, 8000.0, false }, Case { 4.0, 2000.0, false }, Case { 6.0, 500.0, false },
             Case { 3.0, 4000.0, false }, // the geometric mean of its neighbours
             Case { 5.0, 1000.0, false }, Case { 1.0, 16000.0, true }, // the first segment goes on
             Case { 7.0, 250.0, true }, // and the last
         }) {
        const SizeReading reading = ReadSize(*curve, c.distance);
        EXPECT_NEAR(reading.size / c.size, 1.0, 1e-9) << c.distance;
        EXPECT_EQ(reading.beyondMarkers, c.beyond) << c.distance;
    }
}

TEST(StandardCurve, BandsAtOneDistanceAreOnePointAtTheirGeometricMean) {
    // The two bands at 2.0 merge into one point of sqrt(1000 × 4000) = 2000 bp, leaving three
    // points.
    const std::vector<MarkerPoint> points { { 1.0, 4000.0 }, { 2.0, 1000.0 }, { 2.0, 4000.0 },
        { 3.0, 500.0 } };
    const auto curve = FitStandardCurve(points, CurveKind::PointToPoint);
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->points.size(), 3u);
    EXPECT_NEAR(curve->points[1].size, 2000.0, 1e-9);
    EXPECT_NEAR(ReadSize(*curve, 2.0).size, 2000.0, 1e-9);
}

TEST(StandardCurve, AnExtrapolatedSizeStaysFiniteAndPositive) {
    // Nearly flat: at the far end of the ruler the line reaches no sensible size.
    const std::vector<MarkerPoint> rising { { 0.0, 100.0 }, { 0.001, 10000.0 } };
    const auto curve = FitStandardCurve(rising, CurveKind::StraightLine);
    ASSERT_TRUE(curve);
    for (double d : { -1000.0, 14.0, 1e9 }) {
        const SizeReading reading = ReadSize(*curve, d);
        EXPECT_TRUE(std::isfinite(reading.size)) << d;
        EXPECT_GE(reading.size, 1.0) << d;
        EXPECT_LE(reading.size, 1e9) << d;
        EXPECT_TRUE(reading.beyondMarkers) << d;
    }
}

TEST(StandardCurve, SizesShouldFallAsTheDistanceGrows) {
    EXPECT_TRUE(SizesFallWithDistance(*FitStandardCurve(OnALine(), CurveKind::StraightLine)));
    // The 9000 bp band at 3 is larger than the 7000 bp band at 2, so the last segment rises and
    // the check fails.
    const std::vector<MarkerPoint> slip { { 1.0, 8000.0 }, { 2.0, 7000.0 }, { 3.0, 9000.0 } };
    EXPECT_FALSE(SizesFallWithDistance(*FitStandardCurve(slip, CurveKind::PointToPoint)));
}

// The SPP1 marker where the migration model runs it (60 minutes, 100 volts,
// no variability), in ruler units; digest bands at their own distances.
TEST(StandardCurve, TheSpp1MarkerAsTheGelRunsItGivesDigestSizesWithinThreePercent) {
    const Marker& spp1 = MarkerTable[0];
    std::vector<MarkerPoint> points;
    for (int32_t i = 0; i < spp1.count; ++i)
        points.push_back(
            { PixelsToRulerUnits(BandDistance(spp1.sizes[static_cast<std::size_t>(i)], 100, 6000)),
                static_cast<double>(spp1.sizes[static_cast<std::size_t>(i)]) });
    for (CurveKind kind : { CurveKind::StraightLine, CurveKind::PointToPoint }) {
        const auto curve = FitStandardCurve(points, kind);
        ASSERT_TRUE(curve);
        // Every size lies inside the marker's range, including 1234, which is not a marker size,
        // so none is read as beyond the markers.
        for (int32_t size : { 6500, 4000, 3000, 2500, 2000, 1234, 1000, 800, 600 }) {
            const double d = PixelsToRulerUnits(BandDistance(size, 100, 6000));
            const SizeReading reading = ReadSize(*curve, d);
            EXPECT_NEAR(reading.size / size, 1.0, 0.03) << size << " bp, curve " << static_cast<int>(kind);
            EXPECT_FALSE(reading.beyondMarkers) << size;
        }
    }
}

} // namespace
} // namespace bandex
