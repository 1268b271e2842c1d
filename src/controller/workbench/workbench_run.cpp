// Running the gel: time and voltage, the bands, and the stage after a run.

#include "controller/workbench/workbench_run.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/indexed_number.h"
#include "controller/common/session.h"
#include "controller/workbench/bench_description.h"
#include "controller/workbench/workbench_cutter.h"
#include "core/bench/gel_run.h"
#include "core/bench/gel_run_step.h"
#include "core/bench/molecule_generation.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "core/numbers/parameters.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"

namespace bandex {
namespace {

namespace bench = control::main_window;

// These start values are loaded into the dialog before every run, so the time and voltage of the
// previous run never carry over.
constexpr int32_t kStartTime = 60;
constexpr int32_t kStartVoltage = 100;

} // namespace

void RunGelCommand() {
    auto& gel = CurrentGel();
    // The electrodes are shown only while the run dialog is open. They are hidden again whether or
    // not the run is confirmed.
    ShowControl(window::kMain, bench::kNegativeElectrode);
    ShowControl(window::kMain, bench::kPositiveElectrode);

    // Every run starts from 60 minutes and 100 volts, whatever the last one used.
    Dialog().DialogChecks[1] = kStartTime;
    Dialog().DialogChecks[2] = kStartVoltage;
    RunDialog({ .window = window::kRunGel });
    // Time and voltage are stored even when the dialog is cancelled, but only a confirmed run uses
    // them.
    gel.run.time = Dialog().DialogChecks[1];
    gel.run.voltage = Dialog().DialogChecks[2];
    // The product is widened to 64 bits before multiplying so that large entries cannot overflow
    // 32 bits. At the start values it is 60 × 100 = 6000.
    const int64_t timeVoltage = static_cast<int64_t>(gel.run.time) * gel.run.voltage;
    HideControl(window::kMain, bench::kNegativeElectrode);
    HideControl(window::kMain, bench::kPositiveElectrode);
    if (Dialog().DialogConfirmed != 1) return;

    Drawing& drawing = ProgramDrawing();
    SelectControl(window::kMain, bench::kBenchPicture);
    BeginImage(drawing);
    // The gel is redrawn in its existing colours first, so the bands are drawn onto a fresh
    // picture of the same gel.
    DrawGel(drawing, kSameGelColours, gel, CurrentBench().generator);
    SetDrawRgb(drawing, gel.colours.dna);

    // Exactly one draw per run.
    const int32_t percent = ReadIndexedNumber(parameter::kGroup, parameter::kRunVariability, kShortKind);
    // The run's variability is one random draw scaled by the run-variability parameter, read as a
    // percent.
    gel.run.variability = VariabilityShare(NextRandom(CurrentBench().generator), percent);
    // The rate factor combines the run's variability with the molecule's, and every loaded lane
    // runs with this same factor and time-voltage.
    const int64_t rateFactor = RateFactor(gel.run.variability, CurrentBench().molecule.moleculeVariability);
    const std::vector<TrackBands> bands
        = RunLoadedLanes(gel, CurrentBench().molecule, rateFactor, timeVoltage);
    DrawBandsOn(drawing, gel.geometry, gel.colours, bands);
    EndImage(drawing);
    ShowControl(window::kMain, bench::kBenchPicture);

    // With the bands drawn, the slot-mark controls are destroyed before the gel is marked as run.
    for (int32_t i = 0; i < gel.loadedMarkCount; ++i)
        DestroyControl(window::kMain, bench::kFirstSlotMark + i);
    MarkGelRun(gel);

    // The cutter is placed only when the session allows fragments. The bench description then
    // receives the bands just computed.
    if (!Session().NoFragments) PlaceCutter();
    DescribeBenchPicture(bands);

    EnterStage(Stage::GelRun);
}

} // namespace bandex
