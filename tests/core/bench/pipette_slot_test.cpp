#include "core/bench/pipette_slot.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

class PipetteSlot : public ::testing::Test {
protected:
    PipetteSlot() {
        LayOutGel(gel, 5);
        bench.TrackCount = 5;
    }
    // The tip just inside slot `slot`'s left edge, halfway down.
    Point TipIn(int slot) const {
        return { gel.slotRects[slot].left, (gel.slotRects[slot].top + gel.slotRects[slot].bottom) / 2 };
    }

    GelGeometry gel;
    WorkbenchFlags bench;
};

TEST_F(PipetteSlot, SlotsLieWhereTheGelIsDrawn) {
    GelGeometry four, seven;
    LayOutGel(four, 4);
    LayOutGel(seven, 7);
    EXPECT_EQ(four.slotRects[1], (Rect { 52 + 11, 20 + 21, 52 + 11 + 33, 20 + 25 }));
    EXPECT_EQ(four.slotRects[4].top, 52 + 140);
    EXPECT_EQ(seven.slotRects[2].top - seven.slotRects[1].top, 25);
    EXPECT_EQ(seven.slotRects[1].bottom - seven.slotRects[1].top, 18);
}

TEST_F(PipetteSlot, TipOverAnEmptySlotSelectsIt) {
    SlotTestResult result = SlotUnderTipOf(TipIn(3), gel, bench);
    EXPECT_EQ(result.slotUnderTip, 3);
    EXPECT_FALSE(result.offGel);
}

TEST_F(PipetteSlot, SlotsAreGrownByTwoPixelsEdgesIncluded) {
    const Rect& slot = gel.slotRects[2];
    EXPECT_EQ(SlotUnderTipOf({ slot.left - 2, slot.top - 2 }, gel, bench).slotUnderTip, 2);
    EXPECT_EQ(SlotUnderTipOf({ slot.right + 2, slot.bottom + 2 }, gel, bench).slotUnderTip, 2);
    EXPECT_EQ(SlotUnderTipOf({ slot.left - 3, slot.top }, gel, bench).slotUnderTip, 0);
}

TEST_F(PipetteSlot, ALoadedSlotIsNeverSelected) {
    bench.LaneLoaded[3] = true;
    EXPECT_EQ(SlotUnderTipOf(TipIn(3), gel, bench).slotUnderTip, 0);
}

TEST_F(PipetteSlot, OfTwoSlotsUnderTheTipTheLaterWins) {
    // Two slotRects under one tip: put slot 3 where slot 2 is.
    gel.slotRects[3] = gel.slotRects[2];
    EXPECT_EQ(SlotUnderTipOf(TipIn(2), gel, bench).slotUnderTip, 3);
    bench.LaneLoaded[3] = true;
    EXPECT_EQ(SlotUnderTipOf(TipIn(2), gel, bench).slotUnderTip, 2);
}

TEST_F(PipetteSlot, TracksBeyondTheGelDoNotCount) {
    bench.TrackCount = 2;
    EXPECT_EQ(SlotUnderTipOf(TipIn(3), gel, bench).slotUnderTip, 0);
}

TEST_F(PipetteSlot, OffTheGelMeansOutsideTheWholeGelEdgesIncluded) {
    EXPECT_FALSE(SlotUnderTipOf({ 20, 52 }, gel, bench).offGel);
    EXPECT_FALSE(SlotUnderTipOf({ 420, 242 }, gel, bench).offGel);
    EXPECT_TRUE(SlotUnderTipOf({ 19, 100 }, gel, bench).offGel);
    EXPECT_TRUE(SlotUnderTipOf({ 100, 243 }, gel, bench).offGel);
}

} // namespace
} // namespace bandex
