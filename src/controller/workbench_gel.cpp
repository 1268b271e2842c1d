// The gel's life: pouring it, loading its slots, throwing it out.

#include "controller/bench_state.h"
#include "controller/command_stages_apply.h"
#include "controller/commands.h"
#include "controller/dialog_runner.h"
#include "controller/gel_state.h"
#include "controller/picture_descriptions.h"
#include "controller/session.h"
#include "controller/workbench.h"
#include "core/bench/gel_stage.h"
#include "core/bench/sample_list.h"
#include "core/bench/used_samples.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "facade/facade.h"

#include <algorithm>

namespace bandex {
namespace {

namespace bench_controls = control::main_window;

// The unphotographed-gel dialog can end on this button instead of OK. NewGelCommand then
// photographs the gel and throws it out.
constexpr int32_t kPhotographThenChuck = kFourthButton; // "Photograph it, then chuck it"

// A small picture of the slot's size on the slot, in the DNA colour.
void MarkLoadedSlot(int32_t slot) {
    auto& gel = CurrentGelState();
    // The slot number indexes slotRects directly. LoadDnaCommand has already limited it to the
    // tracks of the poured gel.
    const Rect& rect = CurrentGelGeometry().slotRects[slot];
    // Marks take control numbers kFirstSlotMark, kFirstSlotMark + 1, and so on. ClearTheGel
    // destroys that same range and resets the count to zero.
    const int32_t number = bench_controls::kFirstSlotMark + gel.loadedMarkCount;
    PickTemplate(window::kMain, bench_controls::kSlotMarkTemplate);
    SelectControl(window::kMain, bench_controls::kSlotMarkTemplate);
    CloneTemplate();
    SetControlTag(number);
    gel.loadedMarkCount += 1;
    SetControlSize(rect.bottom - rect.top, rect.right - rect.left);
    MoveControl(rect.top, rect.left, kMovePlace);
    SelectControl(window::kMain, number);
    // The mark is drawn after the new clone is selected by its tag, so the drawing lands on the
    // copy.
    DrawLoadedSampleMark();
    ShowControl(window::kMain, number);
}

} // namespace

void ListStoredSamples() {
    const auto& table = CurrentBench().samples;
    // The count is clamped to 0..kMaxStoredSamples. Sample s goes into the shared text buffer and
    // then to index s + 1, so sample 1 fills string 2.
    const int32_t count = std::clamp(table.sampleCount, 0, kMaxStoredSamples);
    // Sizing the list to count + 1 lets samples be addressed from 1 to count.
    Strings().sampleList.resize(static_cast<std::size_t>(count) + 1);
    for (int32_t s = 1; s <= count; ++s) {
        Shared().TextBuffer = SampleListText(table.samples[static_cast<std::size_t>(s)]);
        SetIndexedString(kSampleListGroup, s + 1, 0);
    }
}

void PaintPipette() {
    auto& gel = CurrentGelState();
    const ColourTriple colour = CurrentGelColours().dna;
    // Image1 keeps its picture: drawing it again in the same colour would
    // only ask for another repaint of the paint box above it.
    if (!CaptureModeOn() && gel.pipetteColour == colour) return;
    DrawPipette();
    // The colour is remembered only outside capture mode, so a capture never stops a later
    // ordinary repaint.
    if (!CaptureModeOn()) gel.pipetteColour = colour;
}

void PourGelCommand() {
    auto& gel = CurrentGelState();
    auto& bench = Session().workbenchFlags;
    // The flag is set before the dialog runs, so even a cancelled first offer makes every later
    // offer the later-pour window.
    const int32_t dialog = gel.firstPourOffered ? window::kLaterPour : window::kFirstPour;
    gel.firstPourOffered = true;
    // The four radios stand for 4 to 7 tracks, with radio = tracks - 3: a 6-track gel preselects
    // radio 3.
    RunDialog({ .window = dialog, .radios = 4, .initialRadio = PourDialogTrackCount() - 3 });
    if (Dialog().DialogConfirmed != 1) return;

    // After clamping, radio 1 gives 4 tracks and radio 4 gives 7. No other value can reach
    // TrackCount from here.
    bench.TrackCount = std::clamp(Dialog().ChosenRadio, 1, 4) + 3;
    // The gel count rises only on a confirmed pour. It is the number the new gel is drawn with.
    CurrentBench().gelCount += 1;
    // The new gel starts unrun and unphotographed, with no loaded lanes and no slot marks.
    gel.noGel = false;
    gel.gelRun = false;
    gel.photographed = false;
    gel.runNotYetPhotographed = false;
    bench.CutterReady = false; // Enter must not cut from a gel that is gone
    gel.loadedMarkCount = 0;
    bench.LaneLoaded = {};

    SelectControl(window::kMain, bench_controls::kBenchPicture);
    BeginImage();
    // The gel is drawn only after the track count and gel number have been set.
    DrawGel(kNewGelColours, bench.TrackCount, CurrentBench().gelCount, CurrentBench().generator);
    EndImage();
    ShowControl(window::kMain, bench_controls::kBenchPicture);
    DescribeBenchPicture();

    EnterStage(Stage::GelPoured);
    ListStoredSamples();
}

void LoadDnaCommand() {
    auto& bench = Session().workbenchFlags;
    auto& gel = CurrentGelState();
    PipetteLoad& load = CurrentBench().pipette;
    const int32_t e = bench.SlotUnderTip;
    // Loading needs an active pipette over an empty slot numbered from 1 to the smaller of
    // TrackCount and kLaneCount. With 5 tracks, slot 6 is refused.
    if (e < 1 || e > std::min(bench.TrackCount, kLaneCount) || bench.LaneLoaded[e] || !bench.PipetteActive)
        return;

    MarkLoadedSlot(e);
    HideControl(window::kMain, bench_controls::kPipette);

    Lane& lane = CurrentBench().lanes[e];
    // A marker load never makes the lane partial. For any other load the partial flag comes from
    // the pipette.
    lane.partial = load.marker ? false : load.partial;
    lane.marker = load.marker;
    lane.uncutCircular = false;
    bench.LaneLoaded[e] = true;
    gel.laneNames[e] = LaneText(load.dnaName);
    // A load with no enzyme label is recorded as " Uncut".
    gel.laneLabels[e] = LaneText(load.enzymeLabel.empty() ? " Uncut" : load.enzymeLabel);
    // The digest runs after the lane's flags are set, using the stored samples and the bench
    // molecule.
    DigestIntoLane(lane, load, CurrentBench().samples, CurrentBench().molecule);

    // Clearing the pipette state makes a repeated Load DNA return at the guard above until the
    // pipette is filled again.
    bench.PipetteActive = false;
    bench.SlotUnderTip = 0;
    load.marker = false;
    // The keys went to the pipette; with it gone they must not move it or offer loading again.
    SetKeyCapture(0);
    DescribeBenchPicture();

    EnterStage(Stage::DnaLoaded);
}

void ClearTheGel() {
    auto& bench = Session().workbenchFlags;
    auto& gel = CurrentGelState();
    // Both counts are read here before being zeroed, so every control made for this gel is
    // destroyed. The next gel then numbers its marks from the first again.
    for (int32_t i = 0; i < gel.holeCount; ++i)
        DestroyControl(window::kMain, bench_controls::kFirstHoleMark + i);
    for (int32_t i = 0; i < gel.loadedMarkCount; ++i)
        DestroyControl(window::kMain, bench_controls::kFirstSlotMark + i);
    gel.holeCount = 0;
    gel.loadedMarkCount = 0;
    HideControl(window::kMain, bench_controls::kCutter);
    HideControl(window::kMain, bench_controls::kShortCutter);
    HideControl(window::kMain, bench_controls::kPipette);
    HideControl(window::kMain, bench_controls::kBenchPicture);
    SelectControl(window::kMain, bench_controls::kBenchPicture);
    // An empty Begin/End pair leaves the bench picture blank.
    BeginImage();
    EndImage();
    ShowControl(window::kMain, bench_controls::kBenchPicture);

    EnterStage(Stage::BenchCleared);
    gel.noGel = true;

    // With the buffer empty, each indexed string set below becomes blank, over the same range
    // ListStoredSamples fills.
    Shared().TextBuffer.clear();
    for (int32_t s = 1; s <= std::clamp(CurrentBench().samples.sampleCount, 0, kMaxStoredSamples); ++s)
        SetIndexedString(kSampleListGroup, s + 1, 0);
    gel.laneNames = {};
    gel.laneLabels = {};

    // The list was blanked using the count before removal, so entries for the samples removed here
    // are blanked as well.
    RemoveUsedSamples(CurrentBench().samples);

    bench.PipetteActive = false;
    bench.SlotUnderTip = 0;
    SetKeyCapture(0);
    // No cutter on the bench: Enter cuts nothing, and Activate gel cutter asks for it to be moved.
    bench.CutterReady = false;
    bench.CutterNotPlaced = true;
    bench.CutterMoved = false;
    // With selectedLane at 0 and gelRun false, CutOutCommand returns at its first check.
    gel.selectedLane = 0;
    gel.gelRun = false;
    CurrentBench().pipette.marker = false;
    DescribeBenchPicture();
}

void NewGelCommand() {
    const auto& gel = CurrentGelState();
    // The photograph-first dialog appears only for a gel that has been run, is marked not yet
    // photographed and has never been photographed.
    if (!gel.gelRun || !gel.runNotYetPhotographed || gel.photographed) {
        RunDialog({ .window = window::kThrowOutGel, .radios = 2, .initialRadio = 1 });
        if (Dialog().DialogConfirmed != 1) return;
    } else {
        RunDialog({ .window = window::kThrowOutUnphotographed, .radios = 2, .initialRadio = 1 });
        // ModalItem records which button ended the dialog. OK or the photograph-then-chuck button
        // lets the gel go.
        const int32_t ended = Shared().ModalItem;
        if (Dialog().DialogConfirmed != 1 && ended != kPhotographThenChuck) return;
        if (ended == kPhotographThenChuck) {
            // The radio answer is saved across TakePhoto and restored, because pourNew reads it
            // below.
            const int32_t answer = Dialog().ChosenRadio;
            TakePhoto();
            Dialog().ChosenRadio = answer;
        }
    }
    // Radio 1 clears the bench and pours again. Otherwise the bench is cleared and only the Pour
    // gel menu item is enabled.
    const bool pourNew = Dialog().ChosenRadio == 1;
    ClearTheGel();
    if (pourNew)
        PourGelCommand();
    else
        EnableMenuItem(menu::kPourGel);
}

} // namespace bandex
