// The zoom's steps, and the pictures' own pixels taken to the screen's and
// back at each of them.

#include "core/graphics/zoom_steps.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(ZoomSteps, InAndOutGoStepByStepAndStopAtTheEnds) {
    EXPECT_EQ(NextZoomStep(100), 125);
    EXPECT_EQ(NextZoomStep(150), 200);
    EXPECT_EQ(NextZoomStep(300), 300);
    EXPECT_EQ(PreviousZoomStep(300), 250);
    EXPECT_EQ(PreviousZoomStep(125), 100);
    EXPECT_EQ(PreviousZoomStep(100), 100);
    // A value between steps goes to the nearest step in that direction.
    EXPECT_EQ(NextZoomStep(160), 200);
    EXPECT_EQ(PreviousZoomStep(160), 150);
}

TEST(ZoomSteps, AKeptZoomIsTrustedOnlyWhenItIsAStep) {
    for (int32_t step : kZoomSteps) EXPECT_EQ(ZoomStepOrActualSize(step), step);
    for (int32_t other : { 0, -200, 99, 175, 301, 1000000 })
        EXPECT_EQ(ZoomStepOrActualSize(other), 100) << other;
}

TEST(ZoomSteps, AWindowIsShownAtTheLargestStepAtWhichItFits) {
    // The workbench (at least 790 x 480) on a projector of 1920 x 1080, less
    // its frame: 200 % fits, 250 % would be 1975 pixels wide.
    EXPECT_EQ(LargestZoomFitting(300, 790, 480, 1912, 1040), 200);
    EXPECT_EQ(LargestZoomFitting(150, 790, 480, 1912, 1040), 150);
    // A school laptop's 1366 x 768.
    EXPECT_EQ(LargestZoomFitting(300, 790, 480, 1358, 728), 150);
    // Too large even at actual size: actual size all the same.
    EXPECT_EQ(LargestZoomFitting(200, 2000, 480, 1358, 728), 100);
}

TEST(ZoomSteps, APixelOfThePictureGoesToTheScreenAndBackExactly) {
    for (int32_t step : kZoomSteps)
        for (int32_t length = -50; length <= 2000; ++length)
            ASSERT_EQ(Unzoomed(Zoomed(length, step), step), length) << length << " at " << step;
    EXPECT_EQ(Zoomed(701, 200), 1402);
    EXPECT_EQ(Zoomed(701, 125), 876);
    EXPECT_EQ(Unzoomed(91, 200), 46) << "a screen pixel between two of the picture's: the nearer";
}

} // namespace
} // namespace bandex
