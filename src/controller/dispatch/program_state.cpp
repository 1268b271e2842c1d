/*
 * Puts every program-wide record and every setting installed at launch back to its value at load.
 * Most records are assigned a default-constructed value; the dialog runner, the opening texts and
 * the facade's records are reset through their owners' functions. The installed hooks, drivers,
 * overrides, observer and write faults are then set to none.
 */
#include "controller/dispatch/program_state.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/bench/next_step_hint.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/session.h"
#include "controller/common/view_zoom.h"
#include "controller/dispatch/dispatcher.h"
#include "controller/map/answers_file.h"
#include "controller/map/map_state.h"
#include "controller/photos/photo_state.h"
#include "controller/photos/sizes_state.h"
#include "controller/setup/setup_state.h"
#include "controller/startup/session_start.h"
#include "controller/startup/startup.h"
#include "facade/facade.h"
#include "facade/file_writing.h"
#include "facade/interaction.h"
#include "facade/picture_export.h"
#include "facade/program_drawing.h"
#include "facade/setup_store_file.h"
#include "facade/view_settings.h"

namespace bandex {

void ResetProgramState() {
    // Records.
    Session() = SessionState {};
    CurrentBench() = BenchState {};
    CurrentGel() = GelState {};
    Photos() = PhotoStore {};
    CurrentMap() = MapState {};
    CurrentSizes() = SizesState {};
    CurrentNextStepLine() = NextStepLineState {};
    CurrentAnswersFile() = AnswersFile {};
    // Reset through its owner because its radio/check memory is not held in Dialog()'s results.
    ResetDialogRunner();
    ResetOpeningTexts();
    CurrentSetup() = SetupState {};
    CurrentViewZoom() = ViewZoomState {};
    ResetFacadeRecords();
    // The primitives' state, with the canvas hooks installed at launch.
    ProgramDrawing() = Drawing {};

    // Settings installed at launch.
    SetProgramHooks({});
    SetInteractionDriver(nullptr);
    SetQuitHandler(nullptr);
    SetScreenSizeOverride(std::nullopt);
    SetSetupStoreOverride(std::nullopt);
    SetLabSetupFileOverride(std::nullopt);
    AskForSetUpAtStart(false);
    SetExportablePictures({});
    SetDispatchObserver({});
    SetWriteFaults(nullptr);
    // Without a place to keep them, zoom settings are neither read nor saved after the reset.
    KeepNoViewSettings();
}

} // namespace bandex
