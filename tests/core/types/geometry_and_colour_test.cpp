/*
 * Checks rectangle hit-testing and intersection, and how colour codes and 16-bit colour triples
 * map to 8-bit RGB, each at its boundary cases.
 */
#include "core/graphics/colour_codes.h"
#include "core/types/rect_geometry.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(RectGeometry, PointInRectIncludesEveryEdge) {
    // Points are (x, y): {20, 10} is the top-left corner and {40, 30} the bottom-right, both
    // counted inside.
    Rect r { 10, 20, 30, 40 }; // top, left, bottom, right
    EXPECT_TRUE(PointInRect({ 20, 10 }, r));
    EXPECT_TRUE(PointInRect({ 40, 30 }, r));
    EXPECT_FALSE(PointInRect({ 19, 15 }, r));
    EXPECT_FALSE(PointInRect({ 30, 31 }, r));
}

TEST(RectGeometry, IntersectRectGivesTheOverlapOrNothing) {
    Rect a { 0, 0, 100, 100 };
    EXPECT_EQ(IntersectRect(a, { 50, 60, 150, 160 }), (Rect { 50, 60, 100, 100 }));
    // b.left < a.right is strict, b.right >= a.left is not.
    EXPECT_EQ(IntersectRect(a, { 0, 100, 10, 110 }), std::nullopt);
    // The right edge 0 touching the left edge 0 gives a zero-width overlap rather than nothing.
    EXPECT_EQ(IntersectRect(a, { 0, -10, 10, 0 }), (Rect { 0, 0, 10, 0 }));
    EXPECT_EQ(IntersectRect(a, { 200, 0, 300, 10 }), std::nullopt);
}

TEST(ColourCodes, EightCodesAndNothingElse) {
    EXPECT_EQ(ColourFromCode(341), (Rgb { 0, 128, 0 }));
    EXPECT_EQ(ColourFromCode(137), (Rgb { 128, 0, 128 }));
    EXPECT_EQ(ColourFromCode(205), (Rgb { 255, 0, 0 }));
    EXPECT_EQ(ColourFromCode(409), (Rgb { 0, 0, 255 }));
    EXPECT_EQ(ColourFromCode(30), (Rgb { 255, 255, 255 }));
    EXPECT_EQ(ColourFromCode(31), std::nullopt);
}

TEST(ColourCodes, TriplesRoundTripAndNegativeComponentsMeanHighValues) {
    // Components scale by 256 each way: 255 becomes 65280; -1 reads as 65535 and gives 255, -256
    // as 65280.
    EXPECT_EQ(TripleFromRgb({ 0, 128, 255 }), (ColourTriple { 0, 32768, 65280 }));
    EXPECT_EQ(RgbFromTriple({ 65535, 32768, 255 }), (Rgb { 255, 128, 0 }));
    EXPECT_EQ(RgbFromTriple({ -1, -32768, -256 }), (Rgb { 255, 128, 255 }));
}

} // namespace
} // namespace bandex
