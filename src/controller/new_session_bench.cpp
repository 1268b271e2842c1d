#include "controller/new_session_bench.h"

#include "controller/bench_state.h"
#include "controller/session.h"
#include "facade/facade.h"

namespace bandex {
namespace {

void SetPositions(int32_t group, int32_t count, bool on) {
    // Positions a menu does not have are skipped by SetMenuItem.
    for (int32_t position = 1; position <= count; ++position) EnableMenuPosition(group, position, on);
}

} // namespace

void ClearBenchForNewSession() {
    auto& session = Session();
    SetPositions(menu::kFileMenu, menu::kFileItemCount, true);
    SetPositions(menu::kSecondFileMenu, menu::kFileItemCount, true);
    SetPositions(session.WorkbenchGroup, menu::kWorkbenchItemCount, false);
    SetPositions(menu::kPhotoMenu, menu::kPhotoItemCount, false);

    // Pipette, photo and gel counters.
    auto& bench = CurrentBench();
    bench.pipette = PipetteLoad {};
    bench.gelCount = 0;
    session.workbenchFlags.PipetteActive = false;
    session.workbenchFlags.SlotUnderTip = 0;
    session.workbenchFlags.PipetteOffGel = false;
    session.workbenchFlags.PhotoShown = false;

    session.NameEntered = false;
    session.NumberEntered = false;
    session.UnsavedWork = false;
}

} // namespace bandex
