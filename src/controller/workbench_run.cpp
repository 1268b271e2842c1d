// Running the gel: time and voltage, the bands, and the stage after a run.

#include "controller/bench_state.h"
#include "controller/command_stages_apply.h"
#include "controller/commands.h"
#include "controller/dialog_runner.h"
#include "controller/gel_state.h"
#include "controller/indexed_number.h"
#include "controller/picture_descriptions.h"
#include "controller/session.h"
#include "controller/workbench.h"
#include "core/bench/gel_run.h"
#include "core/bench/gel_run_step.h"
#include "core/bench/molecule_generation.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "facade/facade.h"

namespace bandex {
namespace {

namespace bench = control::main_window;

constexpr int32_t kStartTime = 60;
constexpr int32_t kStartVoltage = 100;

} // namespace

// Shows the electrodes while the run dialog is open. On confirmation it redraws the gel, runs the
// lanes, draws and describes the bands, removes the slot marks, places the cutter and enters the
// GelRun stage.
void RunGelCommand() {
    auto& gel = CurrentGelState();
    auto& bench = Session().workbenchFlags;
    ShowControl(window::kMain, bench::kNegativeElectrode);
    ShowControl(window::kMain, bench::kPositiveElectrode);

    // Every run starts from 60 minutes and 100 volts, whatever the last one used.
    Dialog().DialogChecks[1] = kStartTime;
    Dialog().DialogChecks[2] = kStartVoltage;
    RunDialog({ .window = window::kRunGel });
    gel.runTime = Dialog().DialogChecks[1];
    gel.runVoltage = Dialog().DialogChecks[2];
    // Multiplied in 64 bits so that large dialog values cannot overflow; 60 minutes at 100 volts
    // gives 6000.
    const int64_t timeVoltage = static_cast<int64_t>(gel.runTime) * gel.runVoltage;
    // The electrodes are hidden before the cancel test so they go away either way; runTime and
    // runVoltage have already been set from the dialog even when it is cancelled.
    HideControl(window::kMain, bench::kNegativeElectrode);
    HideControl(window::kMain, bench::kPositiveElectrode);
    if (Dialog().DialogConfirmed != 1) return;

    SelectControl(window::kMain, bench::kBenchPicture);
    BeginImage();
    DrawGel(kSameGelColours, bench.TrackCount, CurrentBench().gelCount, CurrentBench().generator);
    SetDrawRgb(CurrentGelColours().dna);

    // Exactly one draw per run.
    const int32_t percent = ReadIndexedNumber(kParameterGroup, 4, kShortKind);
    gel.runVariability = VariabilityShare(NextRandom(CurrentBench().generator), percent);
    // A run variability of 3 with a molecule variability of -2 gives a factor of 101.
    const int64_t rateFactor = RateFactor(gel.runVariability, CurrentBench().molecule.moleculeVariability);
    const std::vector<TrackBands> bands
        = RunLoadedLanes(CurrentBench().lanes, bench, CurrentBench().molecule, rateFactor, timeVoltage);
    DrawBands(bands);
    EndImage();
    ShowControl(window::kMain, bench::kBenchPicture);

    // Removes the marks of the slots loaded since the last run; the count is then set to zero so
    // they are not destroyed twice.
    for (int32_t i = 0; i < gel.loadedMarkCount; ++i)
        DestroyControl(window::kMain, bench::kFirstSlotMark + i);
    gel.loadedMarkCount = 0;

    // The cutter is placed only when fragments are allowed in the session.
    if (!Session().NoFragments) PlaceCutter();

    // Holes and cuts are counted afresh for the new gel, and it counts as unphotographed until it
    // is photographed or cut from.
    gel.holeCount = 0;
    gel.gelRun = true;
    gel.runNotYetPhotographed = true;
    gel.cutCount = 0;
    DescribeBenchPicture(bands);

    EnterStage(Stage::GelRun);
}

} // namespace bandex
