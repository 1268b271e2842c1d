#include "controller/new_session_bench.h"

#include "controller/bench_state.h"
#include "controller/command_stages_apply.h"
#include "controller/photo_state.h"
#include "controller/session.h"
#include "facade/facade.h"

namespace bandex {

void ClearBenchForNewSession() {
    auto& session = Session();
    EnterStage(Stage::BenchReset);

    // Pipette, photo and gel counters.
    auto& bench = CurrentBench();
    bench.pipette = PipetteLoad {};
    bench.gelCount = 0;
    Photos() = PhotoStore {};
    session.workbenchFlags.PipetteActive = false;
    session.workbenchFlags.SlotUnderTip = 0;
    session.workbenchFlags.PipetteOffGel = false;
    session.workbenchFlags.PhotoShown = false;

    session.NameEntered = false;
    session.NumberEntered = false;
    session.UnsavedWork = false;
}

} // namespace bandex
