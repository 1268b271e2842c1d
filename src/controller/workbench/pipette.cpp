/*
 * Moves the pipette control on the main window and keeps the gel's pipette record in step.
 * PipettePickUp (mouse drag) and PipetteKey (typed keys) both pull the pipette back onto the bench
 * picture with KeepOnBench. Each then calls FindSlotUnderTip, and its result picks the next stage.
 * SelectControl fills Shared().ControlRect, which each method reads straight after, so the select
 * has to come first.
 */
#include "controller/workbench/pipette.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/messages.h"
#include "core/bench/pipette_slot.h"
#include "core/numbers/messages.h"
#include "core/types/rect_geometry.h"
#include "facade/facade.h"

namespace bandex {

namespace bench_controls = control::main_window;

void FindSlotUnderTip() {
    SelectControl(window::kMain, bench_controls::kPipette);
    // The tip is the control's bottom-left corner.
    Point tip { Shared().ControlRect.left, Shared().ControlRect.bottom };
    const SlotTestResult result = SlotUnderTipOf(tip, CurrentGel());
    CurrentGel().pipette.slotUnderTip = result.slotUnderTip;
    CurrentGel().pipette.offGel = result.offGel;
}

void KeepOnBench(int32_t control) {
    SelectControl(window::kMain, bench_controls::kBenchPicture);
    const Rect bench = Shared().ControlRect;
    SelectControl(window::kMain, control);
    const Rect dropped = Shared().ControlRect;
    const Rect kept = KeptInside(dropped, bench);
    // MoveControl acts on the control selected last, so this moves `control`. A drop that lay
    // wholly inside the bench moves nothing.
    if (kept != dropped) MoveControl(kept.top, kept.left, kMovePlace);
}

void PipettePickUp() {
    SelectControl(window::kMain, bench_controls::kPipette);
    Rect pipette = Shared().ControlRect;
    if (!PointInRect(MouseInWindow(), pipette)) return;

    EnterStage(Stage::PipettePickedUp);
    SetCursorKind(kHandCursor);
    MoveControl(0, 0, kMoveDragControl);
    KeepOnBench(bench_controls::kPipette);

    FindSlotUnderTip();
    const PipettePlace& place = CurrentGel().pipette;
    if (place.slotUnderTip > 0) {
        EnterStage(Stage::PipetteOverSlot);
    } else if (place.offGel) {
        EnterStage(Stage::PipetteOffGel);
    } else {
        ShowControl(window::kMain, bench_controls::kKeyEntry);
        SelectControlFocus(window::kMain, bench_controls::kKeyEntry);
        SetKeyCapture(1);
    }
}

void PipetteKey(int32_t code) {
    const GelState& gel = CurrentGel();
    SelectControl(window::kMain, bench_controls::kPipette);
    Point place { Shared().ControlRect.left, Shared().ControlRect.top };
    // Digits '1' up to the track count pick a slot. With 4 tracks, '3' uses slotRects[3], and the
    // pipette's top-left goes 2 right of and 64 above that slot's top-left. `gel` is a reference,
    // so after FindSlotUnderTip it sees the new values.
    if (code >= '1' && code <= '0' + gel.trackCount) {
        const Rect& slot = gel.geometry.slotRects[static_cast<std::size_t>(code - '0')];
        place = { slot.left + 2, slot.top - 64 };
    } else {
        place = NudgedByArrowKey(place, code);
    }
    MoveControl(place.v, place.h, kMovePlace);
    // Keys, like a drop, never take the pipette off the bench.
    KeepOnBench(bench_controls::kPipette);

    FindSlotUnderTip();
    // Throw out DNA is offered exactly while the tip is off the gel.
    if (gel.pipette.offGel)
        EnterStage(Stage::PipetteOffGel);
    else
        EnterStage(gel.pipette.slotUnderTip > 0 ? Stage::PipetteOverSlot : Stage::PipetteOnGel);
}

void ThrowOutDnaCommand() {
    HideControl(window::kMain, bench_controls::kPipette);
    CurrentGel().pipette.active = false;
    CurrentBench().pipette.marker = false;
    // Keys must not move the thrown-out pipette or offer loading it.
    SetKeyCapture(0);
    EnterStage(Stage::DnaThrownOut);
}

void PickGelSlotCommand() {
    ShowIndexedMessage(message::kGroup, message::kMovePipetteToSlot, MessageIcon::Information);
}

} // namespace bandex
