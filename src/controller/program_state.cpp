/*
 * Puts the program back in its state at load. Each record is first replaced by a default value or
 * reset through its own function. Then every hook, driver, override and provider set at launch is
 * cleared, so the next start or test begins with nothing left over.
 */
#include "controller/program_state.h"

#include "controller/answers_file.h"
#include "controller/bench_state.h"
#include "controller/dialog_runner.h"
#include "controller/dispatcher.h"
#include "controller/gel_state.h"
#include "controller/map_state.h"
#include "controller/next_step_hint.h"
#include "controller/photo_state.h"
#include "controller/session.h"
#include "controller/session_start.h"
#include "controller/setup_state.h"
#include "controller/sizes_state.h"
#include "core/graphics/canvas.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_colours.h"
#include "core/graphics/gel_geometry.h"
#include "facade/facade.h"
#include "facade/interaction.h"
#include "facade/picture_export.h"
#include "facade/setup_store_file.h"

namespace bandex {

void ResetProgramState() {
    // Records.
    Session() = SessionState {};
    CurrentBench() = BenchState {};
    CurrentGelState() = GelState {};
    Photos() = PhotoStore {};
    CurrentMap() = MapState {};
    CurrentSizes() = SizesState {};
    CurrentNextStepLine() = NextStepLineState {};
    CurrentAnswersFile() = AnswersFile {};
    ResetDialogRunner();
    ResetOpeningTexts();
    CurrentSetup() = SetupState {};
    ResetFacadeRecords();
    CurrentGelGeometry() = GelGeometry {};
    CurrentGelColours() = GelColours {};
    ResetDrawing();

    // Settings installed at launch.
    SetProgramHooks({});
    SetInteractionDriver(nullptr);
    SetQuitHandler(nullptr);
    SetScreenSizeOverride(std::nullopt);
    SetSetupStoreOverride(std::nullopt);
    SetCanvasProvider({});
    SetTargetSelector({});
    SetCaptureCanvas(nullptr);
    SetRedirectTarget(nullptr);
    // Empties the export list, which InstallPictureExports fills again.
    SetExportablePictures({});
    // The observer is cleared too, so later events are dispatched with no observer from an earlier
    // run.
    SetDispatchObserver({});
}

} // namespace bandex
