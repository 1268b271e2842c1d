/*
 * Exercises the gel record through one bench cycle: pouring, loading a lane from the pipette,
 * running, placing and checking the cutter, and clearing. The fixture holds a linear molecule with
 * two EcoRI sites, a sample table whose entry 0 is that whole molecule, and a GelState.
 * PipetteOver fills a PipetteLoad and puts the tip over a slot, which LoadLane needs before it
 * will load anything. Each test calls the state functions in bench order and checks which flags
 * and counters a step resets and which it keeps. The last test pins the track count the pour
 * dialog offers.
 */
#include "core/bench/gel_stage.h"
#include "core/bench/gel_state.h"
#include "molecule_builder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace bandex {
namespace {

class GelRecord : public ::testing::Test {
protected:
    // Entry 0 of the sample table is filled from the fixture molecule, so LoadLane has DNA to
    // digest.
    GelRecord() { samples.samples[0] = WholeDnaSample(molecule); }

    // A pipette over `slot`, filled with an EcoRI digest of the whole DNA.
    void PipetteOver(int32_t slot) {
        // Starts from a fresh load so that marker, partial or label settings from an earlier call
        // do not carry over.
        load = PipetteLoad {};
        // The enzyme flags are indexed from 0 while enzyme numbers start at 1, so EcoRI, number 5,
        // sets flag 4.
        load.enzymes[test_support::kEcoRI - 1] = true;
        load.dnaName = "Whole DNA";
        load.enzymeLabel = " EcoRI";
        // LoadLane only fills the slot under an active pipette, so both fields are set here.
        gel.pipette.active = true;
        gel.pipette.slotUnderTip = slot;
    }

    // A linear molecule of 10 kb with EcoRI at 3000 and 7000.
    Molecule molecule = test_support::MakeMolecule(
        10000, false, { { 3000, test_support::kEcoRI }, { 7000, test_support::kEcoRI } });
    SampleTable samples;
    PipetteLoad load;
    GelState gel;
};

TEST_F(GelRecord, APouredGelIsNumberedOnAndStartsEmpty) {
    // The first gel is loaded in lane 2 and has every run, photo, cutter and mark flag set, so
    // that the second pour has something to reset.
    PourGel(gel, 5);
    PipetteOver(2);
    ASSERT_TRUE(LoadLane(gel, load, samples, molecule));
    gel.gelRun = gel.photographed = gel.runNotYetPhotographed = true;
    gel.cutter.ready = true; // left from cutting the last gel
    gel.loadedMarkCount = 1;

    // The second pour raises gelCount from 1 to 2 and takes the new track count.
    PourGel(gel, 7);
    EXPECT_EQ(gel.gelCount, 2);
    EXPECT_EQ(gel.trackCount, 7);
    EXPECT_FALSE(gel.noGel);
    EXPECT_FALSE(gel.gelRun || gel.photographed || gel.runNotYetPhotographed);
    EXPECT_FALSE(gel.cutter.ready) << "Enter must not cut from the gel that went";
    EXPECT_EQ(gel.loadedMarkCount, 0);
    EXPECT_FALSE(AnyTrackLoaded(gel));
    // Cuts at 3000 and 7000 in a 10000 bp linear molecule give three fragments, 0 to 3000, 3000 to
    // 7000 and 7000 to 10000, which survive the new pour.
    EXPECT_EQ(gel.lanes[2].fragments.size(), 3u) << "a lane keeps its fragments until it is loaded again";
}

TEST_F(GelRecord, LoadingFillsTheLaneUnderTheTipAndEmptiesThePipette) {
    PourGel(gel, 4);
    PipetteOver(3);
    load.marker = true;
    load.partial = true;
    load.enzymeLabel.clear();
    // Forty characters against the thirty the lane keeps, so the name is cut at 30.
    load.dnaName = std::string(40, 'x');
    ASSERT_TRUE(LoadLane(gel, load, samples, molecule));
    const Lane& lane = gel.lanes[3];
    EXPECT_TRUE(lane.loaded);
    EXPECT_TRUE(lane.marker);
    EXPECT_FALSE(lane.partial) << "a marker lane is never partial";
    EXPECT_EQ(lane.dnaName, std::string(30, 'x'));
    // With no enzyme label the lane shows " Uncut".
    EXPECT_EQ(lane.enzymeLabel, " Uncut");
    EXPECT_FALSE(lane.fragments.empty());
    EXPECT_FALSE(gel.pipette.active);
    EXPECT_EQ(gel.pipette.slotUnderTip, 0);
    // LoadLane also clears the marker flag in the caller's load, not only in the lane.
    EXPECT_FALSE(load.marker);
}

// Each case breaks one condition for loading: no active pipette, no slot under the tip, a slot
// past the track count, or a slot already loaded.
TEST_F(GelRecord, OnlyAnEmptySlotOfTheGelUnderAFilledPipetteIsLoaded) {
    struct Case {
        const char* what;
        bool active;
        int32_t slot;
        bool loadedBefore;
    };
    for (const Case& c : { Case { "no pipette on the bench", false, 2, false },
             Case { "no slot under the tip", true, 0, false },
             Case { "slot 5 of a 4-track gel", true, 5, false }, Case { "a loaded slot", true, 2, true } }) {
        // The whole state is reset for each case, so that one case cannot leave a loaded lane for
        // the next.
        gel = GelState {};
        PourGel(gel, 4);
        gel.lanes[2].loaded = c.loadedBefore;
        PipetteOver(c.slot);
        // Set after PipetteOver, which always makes the pipette active.
        gel.pipette.active = c.active;
        // Taken before the call so that a refused load can be shown to change neither the pipette
        // nor the lane.
        const GelState before = gel;
        EXPECT_FALSE(SlotUnderTipLoadable(gel)) << c.what;
        EXPECT_FALSE(LoadLane(gel, load, samples, molecule)) << c.what;
        EXPECT_EQ(gel.pipette.active, before.pipette.active) << c.what;
        // std::clamp keeps the lane index within 0..kLaneCount for any slot in the cases,
        // including slot 0 and slot 5.
        EXPECT_EQ(gel.lanes[static_cast<std::size_t>(std::clamp(c.slot, 0, kLaneCount))].fragments.size(),
            before.lanes[static_cast<std::size_t>(std::clamp(c.slot, 0, kLaneCount))].fragments.size())
            << c.what;
    }
}

TEST_F(GelRecord, TheRunWaitsForAPhotographUntilOneIsTakenOrAFragmentIsCut) {
    PourGel(gel, 5);
    // Nonzero mark, hole and cut counts, so that MarkGelRun can be seen to zero them.
    gel.loadedMarkCount = 2;
    gel.cutter.holeCount = 1;
    gel.cutter.cutCount = 3;
    // A poured gel that has not been run has no run waiting for a photograph.
    EXPECT_FALSE(RunUnphotographed(gel));
    MarkGelRun(gel);
    EXPECT_TRUE(gel.gelRun);
    EXPECT_EQ(gel.loadedMarkCount, 0) << "the run removes the slot marks";
    EXPECT_EQ(gel.cutter.holeCount, 0);
    EXPECT_EQ(gel.cutter.cutCount, 0) << "cut numbers start again at 1";
    // After MarkGelRun the run waits, and setting either photographed or clearing
    // runNotYetPhotographed ends the wait.
    EXPECT_TRUE(RunUnphotographed(gel));
    gel.photographed = true;
    EXPECT_FALSE(RunUnphotographed(gel));
    gel.photographed = false;
    gel.runNotYetPhotographed = false; // a fragment was cut out
    EXPECT_FALSE(RunUnphotographed(gel));
}

TEST_F(GelRecord, TheCutterFollowsTheTrackCountAndKeepsItsLastCheck) {
    // Each track count from 4 to 7 is placed on a fresh gel and compared with the images
    // CutterImagesFor gives for that count.
    for (int32_t tracks : { 4, 5, 6, 7 }) {
        gel = GelState {};
        PourGel(gel, tracks);
        // A moved cutter and a check that found something cuttable, so that PlaceCutterFor can be
        // seen to reset both.
        gel.cutter.moved = true;
        gel.cutter.check.nothingCuttable = false;
        PlaceCutterFor(gel);
        const CutterImages images = CutterImagesFor(tracks);
        EXPECT_EQ(gel.cutter.control, images.cutterControl) << tracks;
        EXPECT_EQ(gel.cutter.holeTemplate, images.holeTemplate) << tracks;
        EXPECT_TRUE(gel.cutter.placed);
        EXPECT_FALSE(gel.cutter.moved);
        EXPECT_TRUE(gel.cutter.check.nothingCuttable) << "placed over nothing";
        EXPECT_FALSE(gel.cutter.ready);
    }
    // After the loop the last placement was for 7 tracks, which uses the short cutter.
    EXPECT_EQ(gel.cutter.control, control::main_window::kShortCutter);

    // A check over lane 2 with something cuttable makes the cutter ready; the same check with
    // tooLittle set makes it not ready.
    CutterCheck over;
    over.selectedLane = 2;
    over.nothingCuttable = false;
    RecordCutterCheck(gel.cutter, over);
    EXPECT_TRUE(gel.cutter.ready);
    EXPECT_EQ(gel.cutter.check.selectedLane, 2) << "the check is kept whole, not only its verdict";
    over.tooLittle = true;
    RecordCutterCheck(gel.cutter, over);
    EXPECT_FALSE(gel.cutter.ready);
    EXPECT_TRUE(gel.cutter.check.tooLittle);

    // SendCutterHome clears the move and the lane the check selected, but the cutter stays placed.
    gel.cutter.moved = true;
    SendCutterHome(gel.cutter);
    EXPECT_FALSE(gel.cutter.moved);
    EXPECT_EQ(gel.cutter.check.selectedLane, 0);
    EXPECT_TRUE(gel.cutter.placed) << "home is still above the gel";
}

TEST_F(GelRecord, ClearingTakesTheGelWithItsPipetteCutterAndLaneTexts) {
    // Builds a gel with a loaded and run lane, a checked and moved cutter with holes, and a
    // pipette over slot 2 marked off the gel, so that ClearGel has each part to take away.
    PourGel(gel, 5);
    PipetteOver(1);
    ASSERT_TRUE(LoadLane(gel, load, samples, molecule));
    MarkGelRun(gel);
    PlaceCutterFor(gel);
    CutterCheck over;
    over.selectedLane = 1;
    over.nothingCuttable = false;
    RecordCutterCheck(gel.cutter, over);
    gel.cutter.moved = true;
    gel.cutter.holeCount = 2;
    PipetteOver(2);
    gel.pipette.offGel = true;

    ClearGel(gel);
    EXPECT_TRUE(gel.noGel);
    EXPECT_FALSE(gel.gelRun);
    EXPECT_FALSE(gel.pipette.active);
    EXPECT_EQ(gel.pipette.slotUnderTip, 0);
    EXPECT_FALSE(gel.pipette.offGel);
    EXPECT_FALSE(gel.cutter.placed);
    EXPECT_FALSE(gel.cutter.moved);
    EXPECT_FALSE(gel.cutter.ready);
    EXPECT_EQ(gel.cutter.check.selectedLane, 0);
    EXPECT_EQ(gel.cutter.holeCount, 0);
    EXPECT_TRUE(gel.lanes[1].dnaName.empty());
    EXPECT_TRUE(gel.lanes[1].enzymeLabel.empty());
    // gelCount and trackCount outlive the clear: the next pour counts on from 1 and offers 5
    // tracks.
    EXPECT_EQ(gel.gelCount, 1) << "the count goes on with the next gel";
    EXPECT_EQ(gel.trackCount, 5) << "the next pour dialog offers the last track count";
    EXPECT_EQ(PourDialogTrackCount(gel), 5);
}

// Counts 4 to 7 are offered as kept; 0, 3 and 8 fall back to 5.
TEST(GelStage, ThePourDialogOffersTheLastTrackCountOrFive) {
    for (const auto& [tracks, offered] : { std::pair { 0, 5 }, std::pair { 4, 4 }, std::pair { 7, 7 },
             std::pair { 8, 5 }, std::pair { 3, 5 } }) {
        GelState gel;
        gel.trackCount = tracks;
        EXPECT_EQ(PourDialogTrackCount(gel), offered) << tracks;
    }
}

} // namespace
} // namespace bandex
