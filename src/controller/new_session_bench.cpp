/*
 * Two ways to clear the bench. ClearBenchForNewSession also forgets who the student is, whether a
 * work file was opened and the pipette's place, but leaves the gel and the stored samples alone;
 * StartBenchAfresh empties the gel and the samples and keeps the student's identity.
 */
#include "controller/new_session_bench.h"

#include "controller/bench_state.h"
#include "controller/command_stages_apply.h"
#include "controller/commands.h"
#include "controller/photo_state.h"
#include "controller/session.h"
#include "facade/facade.h"

namespace bandex {

void ClearBenchForNewSession() {
    auto& session = Session();
    // The stage is entered first here, while StartBenchAfresh enters its stage last, once
    // everything is cleared.
    EnterStage(Stage::BenchReset);

    // Pipette, photo and gel counters.
    auto& bench = CurrentBench();
    bench.pipette = PipetteLoad {};
    bench.gelCount = 0;
    bench.workFileOpened = false;
    Photos() = PhotoStore {};
    session.workbenchFlags.PipetteActive = false;
    session.workbenchFlags.SlotUnderTip = 0;
    session.workbenchFlags.PipetteOffGel = false;
    session.workbenchFlags.PhotoShown = false;

    session.NameEntered = false;
    session.NumberEntered = false;
    session.UnsavedWork = false;
}

void ClearStoredSamples() {
    CurrentBench().samples.sampleCount = 0;
    // Only the first entry is kept; if the list was empty, an empty string is added.
    Strings().sampleList.resize(1); // "Whole DNA" stays
}

void StartBenchAfresh() {
    ClearTheGel();
    ClearStoredSamples();
    auto& bench = CurrentBench();
    bench.pipette = PipetteLoad {};
    bench.gelCount = 0;
    Photos() = PhotoStore {};
    Session().workbenchFlags.PhotoShown = false;
    Session().workbenchFlags.PipetteOffGel = false;
    Session().UnsavedWork = false;
    EnterStage(Stage::BenchStartedAfresh);
}

} // namespace bandex
