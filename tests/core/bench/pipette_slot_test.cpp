/*
 * Checks SlotUnderTipOf against a 5-track geometry from LayOutGel. A tip selects an unloaded slot
 * within the track count whose rectangle, grown by two pixels with edges included, contains it; of
 * two such slots the later wins. offGel reports a tip outside the whole gel.
 */
#include "core/bench/pipette_slot.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

class PipetteSlot : public ::testing::Test {
protected:
    // The track count is set apart from the layout, since SlotUnderTipOf also checks it.
    PipetteSlot() {
        LayOutGel(gel.geometry, 5);
        gel.trackCount = 5;
    }
    // The tip just inside slot `slot`'s left edge, halfway down.
    Point TipIn(int slot) const {
        const Rect& rect = gel.geometry.slotRects[static_cast<std::size_t>(slot)];
        return { rect.left, (rect.top + rect.bottom) / 2 };
    }

    GelState gel;
};

TEST_F(PipetteSlot, SlotsLieWhereTheGelIsDrawn) {
    GelGeometry four, seven;
    LayOutGel(four, 4);
    LayOutGel(seven, 7);
    // On a 4-track gel slot 1 spans x 63 to 96 and y 41 to 45.
    EXPECT_EQ(four.slotRects[1], (Rect { 52 + 11, 20 + 21, 52 + 11 + 33, 20 + 25 }));
    EXPECT_EQ(four.slotRects[4].top, 52 + 140);
    EXPECT_EQ(seven.slotRects[2].top - seven.slotRects[1].top, 25);
    EXPECT_EQ(seven.slotRects[1].bottom - seven.slotRects[1].top, 18);
}

TEST_F(PipetteSlot, TipOverAnEmptySlotSelectsIt) {
    SlotTestResult result = SlotUnderTipOf(TipIn(3), gel);
    EXPECT_EQ(result.slotUnderTip, 3);
    EXPECT_FALSE(result.offGel);
}

TEST_F(PipetteSlot, SlotsAreGrownByTwoPixelsEdgesIncluded) {
    const Rect& slot = gel.geometry.slotRects[2];
    // Two pixels outside either corner still selects slot 2; three pixels outside misses.
    EXPECT_EQ(SlotUnderTipOf({ slot.left - 2, slot.top - 2 }, gel).slotUnderTip, 2);
    EXPECT_EQ(SlotUnderTipOf({ slot.right + 2, slot.bottom + 2 }, gel).slotUnderTip, 2);
    EXPECT_EQ(SlotUnderTipOf({ slot.left - 3, slot.top }, gel).slotUnderTip, 0);
}

TEST_F(PipetteSlot, ALoadedSlotIsNeverSelected) {
    gel.lanes[3].loaded = true;
    EXPECT_EQ(SlotUnderTipOf(TipIn(3), gel).slotUnderTip, 0);
}

TEST_F(PipetteSlot, OfTwoSlotsUnderTheTipTheLaterWins) {
    // Two slotRects under one tip: put slot 3 where slot 2 is.
    gel.geometry.slotRects[3] = gel.geometry.slotRects[2];
    // Slot 3 now shares slot 2's place and wins; once it is loaded, slot 2 is chosen.
    EXPECT_EQ(SlotUnderTipOf(TipIn(2), gel).slotUnderTip, 3);
    gel.lanes[3].loaded = true;
    EXPECT_EQ(SlotUnderTipOf(TipIn(2), gel).slotUnderTip, 2);
}

TEST_F(PipetteSlot, TracksBeyondTheGelDoNotCount) {
    gel.trackCount = 2;
    EXPECT_EQ(SlotUnderTipOf(TipIn(3), gel).slotUnderTip, 0);
}

TEST_F(PipetteSlot, OffTheGelMeansOutsideTheWholeGelEdgesIncluded) {
    // The points 20,52 and 420,242 lie on the gel's edge and count as on it; one pixel further out
    // is off.
    EXPECT_FALSE(SlotUnderTipOf({ 20, 52 }, gel).offGel);
    EXPECT_FALSE(SlotUnderTipOf({ 420, 242 }, gel).offGel);
    EXPECT_TRUE(SlotUnderTipOf({ 19, 100 }, gel).offGel);
    EXPECT_TRUE(SlotUnderTipOf({ 100, 243 }, gel).offGel);
}

} // namespace
} // namespace bandex
