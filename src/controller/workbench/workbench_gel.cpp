// The gel's life: pouring it, loading its slots, throwing it out.

#include "controller/workbench/workbench_gel.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/photos/photo_commands.h"
#include "controller/workbench/bench_description.h"
#include "controller/workbench/workbench.h"
#include "core/bench/gel_stage.h"
#include "core/bench/sample_list.h"
#include "core/bench/used_samples.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"

#include <algorithm>

namespace bandex {
namespace {

namespace bench_controls = control::main_window;

// The throw-out dialog for an unphotographed gel can end on this button instead of OK, and
// NewGelCommand takes that ending as consent to photograph the gel and then throw it out.
constexpr int32_t kPhotographThenChuck = kFourthButton; // "Photograph it, then chuck it"

// A small picture of the slot's size on the slot, in the DNA colour.
void MarkLoadedSlot(int32_t slot) {
    auto& gel = CurrentGel();
    const Rect& rect = gel.geometry.slotRects[static_cast<std::size_t>(slot)];
    // Slot marks take consecutive control numbers from kFirstSlotMark, counted per gel: with two
    // marks already made, the third is kFirstSlotMark + 2. ClearTheGel and RunGelCommand destroy
    // exactly that range, so the count must rise once for each clone.
    const int32_t number = bench_controls::kFirstSlotMark + gel.loadedMarkCount;
    PickTemplate(window::kMain, bench_controls::kSlotMarkTemplate);
    SelectControl(window::kMain, bench_controls::kSlotMarkTemplate);
    CloneTemplate();
    SetControlTag(number);
    gel.loadedMarkCount += 1;
    // Height comes first, then width, both taken from the slot rectangle, so the mark covers the
    // slot exactly and sits at its top-left corner.
    SetControlSize(rect.bottom - rect.top, rect.right - rect.left);
    MoveControl(rect.top, rect.left, kMovePlace);
    SelectControl(window::kMain, number);
    // The clone is selected again by its new tag before drawing, so the mark is painted on the
    // copy and not on the template.
    DrawLoadedSampleMark(ProgramDrawing(), gel.colours);
    ShowControl(window::kMain, number);
}

} // namespace

// The count is clamped to 0..kMaxStoredSamples. With no samples the loop never runs and the list
// keeps a single entry.
void ListStoredSamples() {
    const auto& table = CurrentBench().samples;
    const int32_t count = std::clamp(table.sampleCount, 0, kMaxStoredSamples);
    // The list holds count + 1 entries so that samples can be indexed from 1 up to count directly.
    Strings().sampleList.resize(static_cast<std::size_t>(count) + 1);
    for (int32_t s = 1; s <= count; ++s) {
        // The text goes into the shared buffer just before SetIndexedString, the same pattern
        // ClearTheGel uses with an empty buffer to blank these strings. Sample s lands at index s
        // + 1, so sample 1 becomes string 2.
        Shared().TextBuffer = SampleListText(table.samples[static_cast<std::size_t>(s)]);
        SetIndexedString(kSampleListGroup, s + 1, 0);
    }
}

// The colour last drawn is remembered, so a second call with an unchanged DNA colour does nothing
// outside capture mode.
void PaintPipette() {
    auto& gel = CurrentGel();
    const ColourTriple colour = gel.colours.dna;
    Drawing& drawing = ProgramDrawing();
    // Image1 keeps its picture: drawing it again in the same colour would
    // only ask for another repaint of the paint box above it.
    if (!CaptureModeOn(drawing) && gel.pipetteColour == colour) return;
    DrawPipette(drawing, colour);
    // In capture mode the pipette is always drawn and the remembered colour is left alone, so a
    // capture never suppresses a later ordinary repaint.
    if (!CaptureModeOn(drawing)) gel.pipetteColour = colour;
}

void PourGelCommand() {
    auto& gel = CurrentGel();
    // The flag is set before the dialog runs, so even a cancelled first offer makes the next offer
    // the later-pour dialog.
    const int32_t dialog = gel.firstPourOffered ? window::kLaterPour : window::kFirstPour;
    gel.firstPourOffered = true;
    // The four radios stand for track counts 4 to 7, with radio = tracks - 3: a 5-track gel
    // preselects radio 2.
    RunDialog({ .window = dialog, .radios = 4, .initialRadio = PourDialogTrackCount(gel) - 3 });
    if (Dialog().DialogConfirmed != 1) return;

    // Clamping to 1..4 before adding 3 keeps the track count between 4 and 7 whatever the dialog
    // reports. Radio 3 pours a 6-track gel.
    PourGel(gel, std::clamp(Dialog().ChosenRadio, 1, 4) + 3);

    Drawing& drawing = ProgramDrawing();
    SelectControl(window::kMain, bench_controls::kBenchPicture);
    BeginImage(drawing);
    // The picture is drawn only after PourGel has changed the gel, so it shows the new track count
    // in the new-gel colours.
    DrawGel(drawing, kNewGelColours, gel, CurrentBench().generator);
    EndImage(drawing);
    ShowControl(window::kMain, bench_controls::kBenchPicture);
    DescribeBenchPicture();

    EnterStage(Stage::GelPoured);
    // The stored-sample list is refreshed only after the stage has moved to GelPoured.
    ListStoredSamples();
}

void LoadDnaCommand() {
    auto& gel = CurrentGel();
    auto& bench = CurrentBench();
    // Nothing happens unless SlotUnderTipLoadable accepts the slot now under the pipette tip.
    if (!SlotUnderTipLoadable(gel)) return;

    // The slot is marked and the pipette hidden before LoadLane runs, so the slot is read from the
    // tip's position as it stands at that moment.
    MarkLoadedSlot(gel.pipette.slotUnderTip);
    HideControl(window::kMain, bench_controls::kPipette);
    // LoadLane fills the lane from the bench's pipette load, its stored samples and its molecule.
    LoadLane(gel, bench.pipette, bench.samples, bench.molecule);
    // The keys went to the pipette; with it gone they must not move it or offer loading again.
    SetKeyCapture(0);
    DescribeBenchPicture();

    EnterStage(Stage::DnaLoaded);
}

void ClearTheGel() {
    auto& gel = CurrentGel();
    // These loops read holeCount and loadedMarkCount, so they must run while the gel still holds
    // those counts, before ClearGel below.
    for (int32_t i = 0; i < gel.cutter.holeCount; ++i)
        DestroyControl(window::kMain, bench_controls::kFirstHoleMark + i);
    for (int32_t i = 0; i < gel.loadedMarkCount; ++i)
        DestroyControl(window::kMain, bench_controls::kFirstSlotMark + i);
    HideControl(window::kMain, bench_controls::kCutter);
    HideControl(window::kMain, bench_controls::kShortCutter);
    HideControl(window::kMain, bench_controls::kPipette);
    HideControl(window::kMain, bench_controls::kBenchPicture);
    SelectControl(window::kMain, bench_controls::kBenchPicture);
    // An empty Begin/End pair leaves the bench picture blank.
    BeginImage(ProgramDrawing());
    EndImage(ProgramDrawing());
    ShowControl(window::kMain, bench_controls::kBenchPicture);

    EnterStage(Stage::BenchCleared);
    ClearGel(gel);

    // With the buffer empty, every indexed string set below is blanked. That covers indices 2 to
    // count + 1, the same range ListStoredSamples fills.
    Shared().TextBuffer.clear();
    for (int32_t s = 1; s <= std::clamp(CurrentBench().samples.sampleCount, 0, kMaxStoredSamples); ++s)
        SetIndexedString(kSampleListGroup, s + 1, 0);

    // The list was blanked using the count as it stood before this call, so entries for the
    // samples removed here are blanked too.
    RemoveUsedSamples(CurrentBench().samples);

    SetKeyCapture(0);
    // The pipette's marker flag is cleared along with the key capture, so nothing from the old gel
    // carries over to the next load.
    CurrentBench().pipette.marker = false;
    DescribeBenchPicture();
}

void NewGelCommand() {
    // Only a gel that RunUnphotographed reports as run but never photographed gets the dialog that
    // also offers a photograph first.
    if (!RunUnphotographed(CurrentGel())) {
        RunDialog({ .window = window::kThrowOutGel, .radios = 2, .initialRadio = 1 });
        if (Dialog().DialogConfirmed != 1) return;
    } else {
        RunDialog({ .window = window::kThrowOutUnphotographed, .radios = 2, .initialRadio = 1 });
        // ModalItem names the button that ended the dialog. It is read straight after RunDialog
        // returns.
        const int32_t ended = Shared().ModalItem;
        // The gel stays unless the dialog was confirmed or ended on the photograph-then-chuck
        // button.
        if (Dialog().DialogConfirmed != 1 && ended != kPhotographThenChuck) return;
        if (ended == kPhotographThenChuck) {
            // The radio answer is saved across TakePhoto and put back, because pourNew reads
            // Dialog().ChosenRadio below.
            const int32_t answer = Dialog().ChosenRadio;
            TakePhoto();
            Dialog().ChosenRadio = answer;
        }
    }
    // Radio 1 clears the bench and pours a new gel. Any other choice clears it and only enables
    // the Pour gel menu item.
    const bool pourNew = Dialog().ChosenRadio == 1;
    ClearTheGel();
    if (pourNew)
        PourGelCommand();
    else
        EnableMenuItem(menu::kPourGel);
}

} // namespace bandex
