// Cut DNA and Size markers: what the pipette is filled with.

#include "controller/workbench/workbench_digest.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/messages.h"
#include "controller/workbench/workbench.h"
#include "core/bench/enzymes.h"
#include "core/bench/sample_list.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"

#include <algorithm>

namespace bandex {
namespace {

// TooManyEnzymes applies this cap inside the dialog, and CutDnaCommand counts the ticks against it
// again.
constexpr int32_t kMaxEnzymes = 2;

// The pipette appears on the bench holding what was chosen, and keys reach it.
void FillPipette() {
    SelectControl(window::kMain, control::main_window::kPipette);
    // This is a fixed place, 100 down and 80 across; MoveControl takes the top first.
    MoveControl(100, 80, kMovePlace);
    PaintPipette();
    ShowControl(window::kMain, control::main_window::kPipette);
    EnterStage(Stage::PipetteFilled);
    CurrentGel().pipette.active = true;
    ShowControl(window::kMain, control::main_window::kKeyEntry);
    SelectControlFocus(window::kMain, control::main_window::kKeyEntry);
    // Key capture lets PipetteKey place the filled pipette. ThrowOutDnaCommand turns it off.
    SetKeyCapture(1);
}

// The sample to digest; false when it is used up: the student is told so
// and nothing is loaded.
bool TakeFromSample(PipetteLoad& load) {
    auto& table = CurrentBench().samples;
    // Index 0 is the whole DNA: it is never used up and keeps no use count.
    if (load.sampleIndex == 0) {
        GetIndexedString(message::kGroup, message::kWholeDna);
        load.dnaName = Shared().TextBuffer;
        return true;
    }
    // Sample list lines start at 2, after the whole DNA's line, hence the +1.
    const SampleChoice choice = ChooseFromSampleList(load.sampleIndex + 1, table);
    if (choice.kind == SampleChoiceKind::UsedUp) {
        Shared().TextBuffer = kUsedUpSampleMessage;
        ShowNoticeMessage();
        return false;
    }
    Sample& sample = table.samples[static_cast<std::size_t>(load.sampleIndex)];
    sample.uses += 1;
    load.dnaName = sample.name;
    // The next dialog shows the sample as used up once it is.
    Shared().TextBuffer = SampleListText(sample);
    SetIndexedString(kSampleListGroup, load.sampleIndex + 1, 0);
    return true;
}

// More than two enzymes: the message, and the dialog stays open with its ticks.
bool TooManyEnzymes(int32_t ticked) {
    if (ticked <= kMaxEnzymes) return false;
    ShowIndexedMessage(message::kGroup, message::kNoMoreThanTwoEnzymes, MessageIcon::Error);
    return true;
}

} // namespace

void CutDnaCommand() {
    PipetteLoad& load = CurrentBench().pipette;
    // A size marker takes no enzymes and no partial digest. The name and label set by
    // SizeMarkersCommand stay.
    if (load.marker) {
        load.enzymes = {};
        load.partial = false;
        FillPipette();
        return;
    }

    // The clamped count chooses the dialog: with no stored samples, the whole-DNA dialog has no
    // list.
    const int32_t sampleCount = std::clamp(CurrentBench().samples.sampleCount, 0, kMaxStoredSamples);
    int32_t sampleIndex = 0;
    if (sampleCount == 0) {
        RunDialog({ .window = window::kCutWholeDna,
            .radios = 2,
            .checks = kEnzymeChecks,
            .initialRadio = 1,
            .refusesChecks = TooManyEnzymes });
    } else {
        RunDialog({ .window = window::kCutWithList,
            .radios = 2,
            .checks = kEnzymeChecksAndList,
            .initialRadio = 1,
            .refusesChecks = TooManyEnzymes });
        // List choices are 1-based with the whole DNA first, so choice 1 gives index 0 and choice
        // 3 gives the second stored sample. Anything outside 0..sampleCount falls back to the
        // whole DNA.
        sampleIndex = Dialog().DialogListChoice - 1;
        if (sampleIndex < 0 || sampleIndex > sampleCount) sampleIndex = 0;
    }
    // Only a confirmed dialog loads anything; a cancel leaves the pipette as it was.
    if (Dialog().DialogConfirmed != 1) return;

    std::array<bool, kEnzymeCount> enzymes {};
    int32_t ticked = 0;
    for (int32_t i = 1; i <= kEnzymeCount; ++i) {
        enzymes[i - 1] = Dialog().DialogChecks[i] == 1;
        if (enzymes[i - 1]) ++ticked;
    }
    // Radio 2 is the partial digest, and it holds only when at least one enzyme is ticked.
    const bool partial = Dialog().ChosenRadio == 2 && ticked > 0;
    if (ticked > kMaxEnzymes) {
        ShowIndexedMessage(message::kGroup, message::kNoMoreThanTwoEnzymes, MessageIcon::Error);
        return;
    }

    // The load is built on a copy, so a used-up sample leaves the pipette's load untouched.
    PipetteLoad chosen = load;
    chosen.sampleIndex = sampleIndex;
    if (!TakeFromSample(chosen)) return;
    chosen.enzymes = enzymes;
    chosen.partial = partial;
    chosen.enzymeLabel = EnzymeLabel(enzymes, partial);
    load = chosen;
    FillPipette();
}

void SizeMarkersCommand() {
    RunDialog({ .window = window::kMarkerChoice, .radios = kMarkerCount, .initialRadio = 1 });
    if (Dialog().DialogConfirmed != 1) return;
    PipetteLoad& load = CurrentBench().pipette;
    load.marker = true;
    // The clamp keeps the MarkerTable index within 0..kMarkerCount-1.
    load.markerNumber = std::clamp(Dialog().ChosenRadio, 1, kMarkerCount);
    const Marker& marker = MarkerTable[static_cast<size_t>(load.markerNumber - 1)];
    load.dnaName = std::string(marker.name);
    load.enzymeLabel = std::string(marker.enzymeLabel);
    // Carries on through CutDnaCommand, whose marker branch clears the enzymes and fills the
    // pipette.
    CutDnaCommand();
}

} // namespace bandex
