// Running the gel: the run dialog, one draw per run, the distances, the
// bands on the bench picture and the stage after the run.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/workbench/workbench_gel.h"
#include "controller/workbench/workbench_run.h"
#include "core/bench/molecule_generation.h"
#include "facade/controls.h"
#include "workbench_fixture.h"

#include <QAccessible>

namespace bandex {
namespace {

class GelRun : public test_support::WorkbenchTest {
protected:
    // Gel of 5 tracks: EcoRI complete in 1, marker 3 in 2.
    void LoadTwoTracks() {
        Pour(5);
        CutWhole({ 5 });
        LoadSlot(1);
        TakeMarker(3);
        LoadSlot(2);
    }

    // Returns each fragment's band distance in lane order, for the comparisons that follow.
    std::vector<int32_t> Distances(int32_t track) {
        std::vector<int32_t> d;
        for (const Fragment& f : CurrentGel().lanes[track].fragments) d.push_back(f.bandDistance);
        return d;
    }
};

TEST_F(GelRun, EveryRunStartsAtSixtyMinutesAndOneHundredVolts) {
    LoadTwoTracks();
    int time = 0, volts = 0;
    auto readBars = [&](FacadeWindow& w) {
        // Control 61 is read as the time bar and control 63 as the voltage bar, through their
        // QScrollBar values.
        time = qobject_cast<QScrollBar*>(w.findControl(61)->widget())->value();
        volts = qobject_cast<QScrollBar*>(w.findControl(63)->widget())->value();
    };
    script.inWindow(window::kRunGel)
        .act(readBars)
        .scrollTo(control::run_gel::kTimeBar, 120)
        .scrollTo(control::run_gel::kVoltageBar, 50)
        .press(kOkButton);
    RunGelCommand();
    EXPECT_EQ(CurrentGel().run.time, 120);
    EXPECT_EQ(CurrentGel().run.voltage, 50);
    // The third BandDistance argument here is 6000. In the doubling test it is 12000, for 120 min
    // at 100 V, which is twice the distance factor.
    EXPECT_EQ(CurrentGel().lanes[2].fragments[0].bandDistance, BandDistance(14130, 100, 6000));

    script.inWindow(window::kThrowOutUnphotographed)
        .choose(control::Radio(1))
        .press(kOkButton); // run, not photographed
    script.inWindow(window::kLaterPour).press(kOkButton);
    NewGelCommand();
    TakeMarker(3);
    LoadSlot(1);
    // The values are reset before the second run, so a read of 60 and 100 shows the dialog's own
    // start values. Nothing is carried over from the 120 min, 50 V run.
    time = volts = 0;
    script.inWindow(window::kRunGel).act(readBars).press(kOkButton);
    RunGelCommand();
    EXPECT_EQ(time, 60);
    EXPECT_EQ(volts, 100);
}

// What a screen reader reads for the bench picture: the gel, what each
// track holds and, once it has run, where each track's bands lie.
TEST_F(GelRun, TheBenchPictureDescribesItsTracksAndTheirBands) {
    auto described = [this] {
        QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(
            Control(window::kMain, control::main_window::kBenchPicture));
        return bench ? bench->text(QAccessible::Description).toStdString() : std::string();
    };
    // With no gel, the bench picture's description is empty.
    EXPECT_EQ(described(), "");
    LoadTwoTracks();
    EXPECT_EQ(described(),
        "Gel 1, 5 tracks, not run yet. Track 1: Whole DNA EcoRI. Track 2: " + CurrentGel().lanes[2].dnaName
            + " " + CurrentGel().lanes[2].enzymeLabel.substr(1)
            + ". Track 3: empty. Track 4: empty. Track 5: empty.");
    Run();
    std::string bands;
    // Only distances that lie on the gel are listed. Each is written once, as " d," in lane order.
    for (int32_t distance : Distances(1))
        if (OnGel(distance) && bands.find(" " + std::to_string(distance) + ",") == std::string::npos)
            bands += " " + std::to_string(distance) + ",";
    // This drops the comma after the last band. It assumes track 1 has at least one band on the
    // gel.
    bands.pop_back();
    const std::string text = described();
    EXPECT_NE(text.find("Gel 1, 5 tracks, run. Track 1: Whole DNA EcoRI; bands at" + bands + ". Track 2: "),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Track 3: empty."), std::string::npos) << text;
}

TEST_F(GelRun, DoublingTheTimeDoublesTheDistances) {
    Pour(4);
    TakeMarker(1);
    LoadSlot(1);
    Run(120, 100);
    const auto& fragments = CurrentGel().lanes[1].fragments;
    EXPECT_EQ(fragments[0].bandDistance, BandDistance(8510, 100, 12000));
    // Marker 1's last fragment lands at 624 and is not cuttable, while its first fragment on the
    // gel is.
    EXPECT_EQ(fragments.back().bandDistance, 624) << "360 bp runs off the gel";
    EXPECT_FALSE(fragments.back().cuttable);
    EXPECT_TRUE(fragments[0].cuttable) << "marker bands on the gel are marked like any other";
}

TEST_F(GelRun, CancelLeavesTheGelLoadedAndUnrunAndTakesNoDraw) {
    LoadTwoTracks();
    // The generator is copied before the cancelled run. Equal next draws from copy and original
    // prove the cancel took no random draw.
    LaggedGenerator before = CurrentBench().generator;
    script.inWindow(window::kRunGel).press(kCancelButton);
    RunGelCommand();
    EXPECT_FALSE(CurrentGel().gelRun);
    EXPECT_TRUE(Control(window::kMain, control::main_window::kNegativeElectrode)->isHidden());
    EXPECT_TRUE(Control(window::kMain, control::main_window::kPositiveElectrode)->isHidden());
    EXPECT_NE(Control(window::kMain, control::main_window::kFirstSlotMark), nullptr);
    EXPECT_TRUE(Enabled("Runthegel1"));
    EXPECT_EQ(NextRandom(CurrentBench().generator), NextRandom(before));
}

TEST_F(GelRun, ARunTakesExactlyOneDrawAndParameterFourZeroRepeatsTheDistances) {
    LoadTwoTracks();
    LaggedGenerator expected = CurrentBench().generator;
    // The copy is advanced by one draw. The run must leave the real generator at the same point,
    // exactly one draw ahead.
    NextRandom(expected);
    Run();
    EXPECT_EQ(NextRandom(CurrentBench().generator), NextRandom(expected));
    // With parameter 4 at its default the run variability is 0. That is why the second gel, loaded
    // the same way, gets the same distances.
    EXPECT_EQ(CurrentGel().run.variability, 0);
    const auto first = Distances(1);

    script.inWindow(window::kThrowOutUnphotographed).choose(control::Radio(1)).press(kOkButton);
    script.inWindow(window::kLaterPour).choose(control::Radio(2)).press(kOkButton);
    NewGelCommand();
    CutWhole({ 5 });
    LoadSlot(1);
    Run();
    EXPECT_EQ(Distances(1), first);
}

TEST_F(GelRun, RunVariabilityComesFromOneDrawAndParameterFour) {
    // With parameter 4 at 10, the variability share comes from the run's one draw, replayed on a
    // copy. The rate factor then combines it with the molecule's variability.
    SetParameter(4, "10");
    GenerateMolecule();
    LoadTwoTracks();
    LaggedGenerator copy = CurrentBench().generator;
    const int32_t share = VariabilityShare(NextRandom(copy), 10);
    Run();
    EXPECT_EQ(CurrentGel().run.variability, share);
    const int64_t k = RateFactor(share, CurrentBench().molecule.moleculeVariability);
    EXPECT_EQ(CurrentGel().lanes[2].fragments[3].bandDistance, BandDistance(4361, k, 6000));
}

TEST_F(GelRun, TheStageAfterARunWithTheCutter) {
    LoadTwoTracks();
    Run();
    EXPECT_TRUE(CurrentGel().gelRun);
    EXPECT_TRUE(CurrentGel().runNotYetPhotographed);
    // Running removes the slot marks (the first two are checked) and resets the loaded-mark count
    // to 0.
    EXPECT_EQ(Control(window::kMain, control::main_window::kFirstSlotMark), nullptr) << "slot marks removed";
    EXPECT_EQ(Control(window::kMain, control::main_window::kFirstSlotMark + 1), nullptr);
    EXPECT_EQ(CurrentGel().loadedMarkCount, 0);
    // The full-size cutter is shown at (5, 10) and not yet moved. Only the cutter, New gel and
    // photo items stay enabled.
    EXPECT_FALSE(Control(window::kMain, control::main_window::kCutter)->isHidden());
    EXPECT_EQ(Control(window::kMain, control::main_window::kCutter)->pos(), QPoint(5, 10));
    EXPECT_FALSE(CurrentGel().cutter.moved);
    for (const char* item : { "PouraGel1", "CutDNA1", "Sizemarkers1", "Pickgelslot1", "LoadDNA1",
             "ThrowoutDNA1", "Runthegel1", "Cutoutfragment1" })
        EXPECT_FALSE(Enabled(item)) << item;
    EXPECT_TRUE(Enabled("Activategelcutter1"));
    EXPECT_TRUE(Enabled("Newgel1"));
    EXPECT_TRUE(Enabled("Takeaphoto1"));
}

TEST_F(GelRun, SixOrSevenTracksGetTheSmallCutterAndNoFragmentsNone) {
    // A 7-track gel shows the short cutter in place of the full one.
    Pour(7);
    TakeMarker(1);
    LoadSlot(7);
    Run();
    EXPECT_FALSE(Control(window::kMain, control::main_window::kShortCutter)->isHidden());
    EXPECT_TRUE(Control(window::kMain, control::main_window::kCutter)->isHidden());

    // Parameter 5 set to "1" turns on NoFragments. After it, a run shows neither cutter.
    SetParameter(5, "1");
    ASSERT_TRUE(Session().NoFragments);
    // OK with the default choice, then radio 1 in the later-pour dialog, throws out the gel and
    // pours a new one. That clears the short cutter.
    script.inWindow(window::kThrowOutUnphotographed).press(kOkButton);
    script.inWindow(window::kLaterPour).choose(control::Radio(1)).press(kOkButton);
    NewGelCommand();
    EXPECT_TRUE(Control(window::kMain, control::main_window::kShortCutter)->isHidden())
        << "hidden when the gel was cleared";
    TakeMarker(1);
    LoadSlot(1);
    Run();
    EXPECT_TRUE(Control(window::kMain, control::main_window::kCutter)->isHidden());
    EXPECT_TRUE(Control(window::kMain, control::main_window::kShortCutter)->isHidden());
}

TEST_F(GelRun, BandsAreDrawnWhereTheGeometrySaysBelow360Only) {
    LoadTwoTracks();
    Run();
    auto* bench = qobject_cast<ImageControl*>(Control(window::kMain, control::main_window::kBenchPicture));
    ASSERT_NE(bench, nullptr);
    const QImage& image = bench->image();
    const Rgb rgb = RgbFromTriple(CurrentGel().colours.dna);
    const QColor dna(rgb.red, rgb.green, rgb.blue);
    auto pixel = [&](int x, int y) {
        const qreal r = image.devicePixelRatio();
        // Image pixels are read at geometry x minus 4, and scaled by the device pixel ratio.
        return image.pixelColor(QPoint(int((x - 4) * r), int(y * r)));
    };
    for (int32_t track : { 1, 2 }) {
        for (const Fragment& f : CurrentGel().lanes[track].fragments) {
            const Rect band = BandRect(CurrentGel().geometry, track, f.bandDistance);
            const int y = (band.top + band.bottom) / 2;
            // Only bands with a distance below 360 are expected to be drawn in the DNA colour.
            if (f.bandDistance < 360) {
                EXPECT_EQ(pixel(band.left, y), dna) << "track " << track << " distance " << f.bandDistance;
            }
        }
    }
    // Marker 3's 125 bp runs to 398: nothing drawn there, beyond the gel's body.
    const Fragment& last = CurrentGel().lanes[2].fragments.back();
    EXPECT_EQ(last.bandDistance, 398);
    const Rect off = BandRect(CurrentGel().geometry, 2, 398);
    EXPECT_NE(pixel(off.left, (off.top + off.bottom) / 2), dna);
}

} // namespace
} // namespace bandex
