/*
 * Resets the bench between molecules. ClearBenchForNewSession empties the pipette load and place,
 * the gel count, the photographs and the session's identity and unsaved flags. StartBenchAfresh
 * also clears the gel and the stored samples, and it enters its stage only after every record is
 * reset.
 */
#include "controller/workbench/new_session_bench.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/photos/photo_state.h"
#include "controller/workbench/workbench_gel.h"
#include "facade/facade.h"

namespace bandex {

void ClearBenchForNewSession() {
    auto& session = Session();
    EnterStage(Stage::BenchReset);

    // Pipette, photo and gel counters.
    auto& bench = CurrentBench();
    bench.pipette = PipetteLoad {};
    bench.workFileOpened = false;
    CurrentGel().gelCount = 0;
    CurrentGel().pipette = PipettePlace {};
    Photos() = PhotoStore {};

    session.NameEntered = false;
    session.NumberEntered = false;
    session.UnsavedWork = false;
    session.PhotosUnsaved = false;
}

void ClearStoredSamples() {
    CurrentBench().samples.sampleCount = 0;
    // With a sample count of 0 and one list line, index 0, the whole DNA, is the only thing left
    // to choose.
    Strings().sampleList.resize(1); // "Whole DNA" stays
}

void StartBenchAfresh() {
    ClearTheGel();
    ClearStoredSamples();
    CurrentBench().pipette = PipetteLoad {};
    CurrentGel().gelCount = 0;
    Photos() = PhotoStore {};
    Session().UnsavedWork = false;
    Session().PhotosUnsaved = false;
    EnterStage(Stage::BenchStartedAfresh);
}

} // namespace bandex
