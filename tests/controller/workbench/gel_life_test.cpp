// Pouring, loading and throwing out the gel, with the pipette moved by keys.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/workbench/pipette.h"
#include "controller/workbench/workbench_gel.h"
#include "workbench_fixture.h"

namespace bandex {
namespace {

using GelLife = test_support::WorkbenchTest;

// The first pour preselects radio 42. Choosing control::Radio(4) gives 7 tracks with a lane width
// of 20.
TEST_F(GelLife, TheFirstPourOffersFiveTracksAndTheNextOneTheLastCount) {
    bool fivePreselected = false, sevenPreselected = false;
    script.inWindow(window::kFirstPour)
        .act([&](FacadeWindow& w) { fivePreselected = Radio(w, 42)->isChecked(); })
        .choose(control::Radio(4))
        .press(kOkButton);
    PourGelCommand();
    EXPECT_TRUE(fivePreselected);
    EXPECT_EQ(CurrentGel().trackCount, 7);
    EXPECT_EQ(CurrentGel().geometry.laneWidth, 20);
    EXPECT_EQ(CurrentGel().gelCount, 1);
    EXPECT_FALSE(CurrentGel().noGel);
    EXPECT_FALSE(Enabled("PouraGel1"));
    EXPECT_FALSE(Enabled("Throwoutphoto1"));
    EXPECT_TRUE(Enabled("CutDNA1"));
    EXPECT_TRUE(Enabled("Sizemarkers1"));
    EXPECT_TRUE(Enabled("Newgel1"));

    // The cutter is set ready by hand to show that pouring a new gel resets it.
    CurrentGel().cutter.ready = true; // left from cutting the last gel
    // Radio 1 in the throw-out dialog pours a new gel, so the later-pour dialog follows. That
    // dialog preselects radio 44, the seven-track count chosen last time.
    script.inWindow(window::kThrowOutGel).choose(control::Radio(1)).press(kOkButton);
    script.inWindow(window::kLaterPour)
        .act([&](FacadeWindow& w) { sevenPreselected = Radio(w, 44)->isChecked(); })
        .press(kOkButton);
    NewGelCommand();
    EXPECT_TRUE(sevenPreselected);
    EXPECT_FALSE(CurrentGel().cutter.ready);
    EXPECT_EQ(CurrentGel().gelCount, 2);
    EXPECT_EQ(CurrentGel().gelCount, 2);
}

TEST_F(GelLife, CancelledPourLeavesNoGel) {
    script.inWindow(window::kFirstPour).press(kCancelButton);
    PourGelCommand();
    // A cancelled pour leaves noGel set and the gel count at 0.
    EXPECT_TRUE(CurrentGel().noGel);
    EXPECT_EQ(CurrentGel().gelCount, 0);
    Pour(4); // the next pour is a later one: dialog 731
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kFirstPour, window::kLaterPour }));
}

TEST_F(GelLife, LoadingMarksTheSlotAndDigestsIntoTheLane) {
    Pour(5);
    CutWhole({ 5 });
    LoadSlot(3);
    // Loading sets the lane, empties the gel's pipette and hides it, and clears the slot under the
    // tip.
    EXPECT_TRUE(CurrentGel().lanes[3].loaded);
    EXPECT_FALSE(CurrentGel().pipette.active);
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 0);
    EXPECT_FALSE(PipetteShown());
    EXPECT_FALSE(KeyCaptureOn()) << "keys no longer reach the hidden pipette";
    EXPECT_EQ(CurrentGel().lanes[3].dnaName, "Whole DNA");
    EXPECT_EQ(CurrentGel().lanes[3].enzymeLabel, " EcoRI");

    Lane expected;
    // The expected lane is digested from the bench's pipette, samples and molecule as they stand
    // after loading. Only the fragment sizes are compared, in order.
    DigestIntoLane(expected, CurrentBench().pipette, CurrentBench().samples, CurrentBench().molecule);
    ASSERT_EQ(CurrentGel().lanes[3].fragments.size(), expected.fragments.size());
    for (size_t j = 0; j < expected.fragments.size(); ++j)
        EXPECT_EQ(CurrentGel().lanes[3].fragments[j].size, expected.fragments[j].size);

    QWidget* mark = Control(window::kMain, control::main_window::kFirstSlotMark);
    ASSERT_NE(mark, nullptr);
    const Rect& slot = CurrentGel().geometry.slotRects[3];
    // The slot mark sits at the slot's top-left corner. It is 4 px wide and lane width minus 2
    // high.
    EXPECT_EQ(mark->geometry(), QRect(slot.left, slot.top, 4, CurrentGel().geometry.laneWidth - 2));
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(CurrentGel().loadedMarkCount, 1);

    EXPECT_TRUE(Enabled("CutDNA1"));
    EXPECT_TRUE(Enabled("Sizemarkers1"));
    EXPECT_FALSE(Enabled("LoadDNA1"));
    EXPECT_TRUE(Enabled("Runthegel1"));
}

TEST_F(GelLife, AnUncutLaneIsLabelledUncutAndAMarkerLaneIsNeverPartial) {
    Pour(4);
    CutWhole({});
    LoadSlot(1);
    // A whole-DNA load with no enzyme is labelled " Uncut" on the lane, though the pipette's label
    // was empty.
    EXPECT_EQ(CurrentGel().lanes[1].enzymeLabel, " Uncut");
    TakeMarker(2);
    // The partial flag is forced on before a marker load. The lane must still come out not
    // partial, with marker 2's 6 fragments.
    CurrentBench().pipette.partial = true; // left from an earlier partial digest
    LoadSlot(2);
    EXPECT_TRUE(CurrentGel().lanes[2].marker);
    EXPECT_FALSE(CurrentGel().lanes[2].partial);
    EXPECT_EQ(CurrentGel().lanes[2].fragments.size(), 6u);
    EXPECT_FALSE(CurrentBench().pipette.marker);
}

TEST_F(GelLife, DigitsBeyondTheTrackCountDoNotMoveThePipette) {
    Pour(4);
    CutWhole({ 5 });
    // On a 4-track gel, digits 5 to 7 are ignored and the pipette stays at its rest point.
    for (int32_t digit : { 5, 6, 7 }) DigitKey(digit);
    EXPECT_EQ(PipetteAt(), QPoint(80, 100));
    DigitKey(4);
    const Rect& slot = CurrentGel().geometry.slotRects[4];
    // Digit 4 puts the pipette at the slot's left plus 2 and top minus 64, with slot 4 under the
    // tip.
    EXPECT_EQ(PipetteAt(), QPoint(slot.left + 2, slot.top - 64));
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 4);
}

TEST_F(GelLife, ALoadedSlotIsNeverSelectedAndEnterThenDoesNothing) {
    Pour(5);
    CutWhole({ 5 });
    LoadSlot(2);
    const size_t loaded = CurrentGel().lanes[2].fragments.size();
    TakeMarker(1);
    // The second load aims at slot 2, which is already full. The slot is never selected, Enter
    // loads nothing, and the marker stays in the pipette.
    LoadSlot(2);
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 0);
    EXPECT_TRUE(CurrentGel().pipette.active) << "Enter did not load";
    EXPECT_FALSE(Enabled("LoadDNA1"));
    EXPECT_TRUE(Enabled("Pickgelslot1"));
    EXPECT_FALSE(CurrentGel().lanes[2].marker);
    EXPECT_EQ(CurrentGel().lanes[2].fragments.size(), loaded);
}

TEST_F(GelLife, WithFullGelsRunWaitsForEverySlotAndTheLastSlotEnablesIt) {
    // Parameter 6 set to "1" turns on FullGelsOnly.
    SetParameter(6, "1");
    ASSERT_TRUE(Session().FullGelsOnly);
    Pour(4);
    // Slots 1 to 3 of a 4-track gel are filled. Run stays off after each load, and Cut DNA stays
    // on while a slot is free.
    for (int32_t e = 1; e <= 3; ++e) {
        TakeMarker(1);
        LoadSlot(e);
        EXPECT_FALSE(Enabled("Runthegel1")) << "slot " << e;
        EXPECT_TRUE(Enabled("CutDNA1"));
    }
    TakeMarker(1);
    // The marker is moved over slot 4 and then thrown out instead of loaded. Run stays off because
    // slot 4 is still empty.
    DigitKey(4);
    ThrowOutDnaCommand();
    EXPECT_FALSE(Enabled("Runthegel1")) << "throwing out does not offer the run with full gels";
    TakeMarker(1);
    LoadSlot(4);
    EXPECT_TRUE(Enabled("Runthegel1"));
    EXPECT_FALSE(Enabled("CutDNA1")) << "no slot left to fill";
    EXPECT_FALSE(Enabled("Sizemarkers1"));
}

// Without full gels, throwing out enables Run only once some track is loaded. Taking a new pipette
// load turns Run off again.
TEST_F(GelLife, WithoutFullGelsThrowingOutOffersTheRunOnceATrackIsLoaded) {
    Pour(4);
    TakeMarker(1);
    ThrowOutDnaCommand();
    EXPECT_FALSE(Enabled("Runthegel1"));
    TakeMarker(1);
    LoadSlot(1);
    TakeMarker(2);
    EXPECT_FALSE(Enabled("Runthegel1"));
    ThrowOutDnaCommand();
    EXPECT_TRUE(Enabled("Runthegel1"));
}

TEST_F(GelLife, ThrowingOutTheGelRemovesSamplesUsedTwiceAndKeepsTheOrder) {
    auto& table = CurrentBench().samples;
    // Samples with 2 uses are the used-up ones. They are listed with a leading "-" and are the
    // ones removed when the gel goes.
    for (auto [name, uses] :
        { std::pair { "1.1", 2 }, std::pair { "1.2", 0 }, std::pair { "1.3", 2 }, std::pair { "1.4", 1 } }) {
        Sample& s = table.samples[++table.sampleCount];
        s.name = name;
        s.uses = uses;
        s.pieceCount = 1;
        s.pieces[0] = { 0, 1, false };
    }
    Pour(5);
    EXPECT_EQ(Strings().sampleList, (std::vector<std::string> { "Whole DNA", "-1.1", "1.2", "-1.3", "1.4" }));
    TakeMarker(1);
    LoadSlot(1);

    script.inWindow(window::kThrowOutGel).choose(control::Radio(2)).press(kOkButton); // no new gel
    NewGelCommand();
    // Removing "1.1" and "1.3" compacts the table. The survivors keep their order and are
    // renumbered 1 and 2.
    ASSERT_EQ(table.sampleCount, 2);
    EXPECT_EQ(table.samples[1].name, "1.2");
    EXPECT_EQ(table.samples[2].name, "1.4");
    EXPECT_EQ(Control(window::kMain, control::main_window::kFirstSlotMark), nullptr)
        << "slot marks destroyed";
    EXPECT_TRUE(CurrentGel().noGel);
    // Throwing out without a new gel clears the lanes and leaves the menus of the no-gel stage.
    EXPECT_TRUE(CurrentGel().lanes[1].dnaName.empty());
    EXPECT_TRUE(Enabled("PouraGel1"));
    EXPECT_FALSE(Enabled("CutDNA1"));
    EXPECT_FALSE(Enabled("Newgel1"));
    EXPECT_FALSE(Enabled("Takeaphoto1"));

    Pour(5);
    EXPECT_EQ(Strings().sampleList, (std::vector<std::string> { "Whole DNA", "1.2", "1.4" }))
        << "no blank lines left where the used-up samples were";
}

TEST_F(GelLife, NewGelAfterAnUnphotographedRunOffersThePhotograph) {
    Pour(4);
    TakeMarker(1);
    LoadSlot(1);
    Run();
    bool offered = false;
    // After an unphotographed run a different throw-out dialog appears, which has a fourth button.
    script.inWindow(window::kThrowOutUnphotographed)
        .act([&](FacadeWindow& w) { offered = w.findControl(kFourthButton) != nullptr; })
        .choose(control::Radio(2))
        .press(kFourthButton);
    NewGelCommand();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(CurrentGel().noGel) << "photographed (when photos exist), then thrown out";
    EXPECT_TRUE(Enabled("PouraGel1")) << "No was shown: no new gel poured";

    // Photographed, or cut from: the plain question.
    for (auto afterRun :
        { +[] { CurrentGel().photographed = true; }, +[] { CurrentGel().runNotYetPhotographed = false; } }) {
        Pour(4);
        TakeMarker(1);
        LoadSlot(1);
        Run();
        afterRun();
        // Once the gel is photographed, or runNotYetPhotographed is cleared, the plain throw-out
        // dialog is asked instead.
        script.inWindow(window::kThrowOutGel).choose(control::Radio(1)).press(kOkButton);
        script.inWindow(window::kLaterPour).press(kOkButton);
        NewGelCommand();
        EXPECT_FALSE(CurrentGel().noGel) << "a new gel was poured";
        // Each pass ends by throwing the gel out without a new one, so the next pass pours from no
        // gel.
        script.inWindow(window::kThrowOutGel).choose(control::Radio(2)).press(kOkButton);
        NewGelCommand();
    }
}

TEST_F(GelLife, NewGelCancelledKeepsTheGel) {
    Pour(4);
    TakeMarker(1);
    LoadSlot(1);
    // Cancelling either throw-out dialog keeps the gel. Before the run the slot marks remain;
    // after it, gelRun stays set.
    script.inWindow(window::kThrowOutGel).press(kCancelButton);
    NewGelCommand();
    EXPECT_FALSE(CurrentGel().noGel);
    EXPECT_NE(Control(window::kMain, control::main_window::kFirstSlotMark), nullptr);
    Run();
    script.inWindow(window::kThrowOutUnphotographed).press(kCancelButton);
    NewGelCommand();
    EXPECT_TRUE(CurrentGel().gelRun);
}

} // namespace
} // namespace bandex
