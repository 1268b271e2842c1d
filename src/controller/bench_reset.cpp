/*
 * Returns the menus and bench records to the state a new session needs. SetPositions sets one menu
 * attribute on positions 1..count: File menus are switched on, and the workbench and photograph
 * menus off.
 */
#include "controller/bench_reset.h"

#include "controller/bench_state.h"
#include "controller/session.h"
#include "facade/facade.h"

namespace bandex {
namespace {

// The attribute SetMenuItem changes; the last argument gives 1 for on and 0 for off.
constexpr int32_t kEnable = 2;
constexpr int32_t kWorkbenchPositions = 13;
constexpr int32_t kPhotoItems = 4;
constexpr int32_t kFileItems = 6;

void SetPositions(int32_t group, int32_t count, int32_t on) {
    // Positions a menu does not have are skipped by SetMenuItem.
    for (int32_t position = 1; position <= count; ++position) SetMenuItem(group, position, kEnable, on);
}

} // namespace

void ResetTheBench() {
    auto& session = Session();
    SetPositions(kEventCodes.fileMenu, kFileItems, 1);
    SetPositions(kEventCodes.secondFileMenu, kFileItems, 1);
    SetPositions(session.WorkbenchGroup, kWorkbenchPositions, 0);
    SetPositions(kEventCodes.photoMenu, kPhotoItems, 0);

    // Pipette, photo and gel counters.
    auto& bench = Bench();
    bench.pipette = PipetteLoad {};
    bench.gelCount = 0;
    session.bench.PipetteActive = false;
    session.bench.SlotUnderTip = 0;
    session.bench.PipetteOffGel = false;
    session.bench.PhotoShown = false;

    // Name and number must be entered again, and no unsaved work is claimed.
    session.NameEntered = false;
    session.NumberEntered = false;
    session.UnsavedWork = false;
}

} // namespace bandex
