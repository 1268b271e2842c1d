#include "controller/main_window_events.h"

#include "controller/bench_state.h"
#include "controller/commands.h"
#include "controller/dialog_runner.h"
#include "controller/dispatcher.h"
#include "controller/session.h"
#include "controller/workbench.h"
#include "core/bench/pipette_slot.h"
#include "core/graphics/gel_drawing.h"
#include "core/graphics/gel_geometry.h"
#include "core/types/rect_geometry.h"
#include "facade/facade.h"

#include <cstring>

namespace bandex {
namespace {

constexpr int32_t kMain = 753;
constexpr int32_t kTypedKey = 264;

void OnMenuCommand(const EventSender& sender) {
    if (std::strcmp(sender.name, "PouraGel1") == 0) {
        // Pour a Gel of the first Workbench menu reports the menu in use.
        Session().event.CurrentGroup = Session().WorkbenchGroup;
        Session().event.EventControl = 121;
        HandleEvent();
        return;
    }
    if (std::strcmp(sender.name, "Exit1") == 0) {
        Quit();
        return;
    }
    CaptureEvent(sender);
}

void OnMouseDown(const EventSender& sender) {
    if (sender.number == 77) {
        Shared().ModalItem = 77;
        HandleEvent();
        return;
    }
    CaptureEvent(sender);
}

void OnKey(int32_t code) {
    Session().event.KeyEventKind = kTypedKey;
    Session().event.KeyCode = code;
    if (KeyCaptureOn()) PlacementKeyHandler();
}

// The pipette's paint box asks for the pipette picture. Only a pipette on
// the bench needs one: a paint arriving in the middle of another command's
// dialog must not change the facade's selection.
void OnPaint(int32_t window, int32_t control) {
    if (window == kMain && control == -51 && Session().bench.PipetteActive) PaintPipette();
}

void OnKeyDown(int32_t virtualKey) {
    // Arrow keys 37..40 become 28 (left), 30 (up), 29 (right), 31 (down).
    OnKey(2 * (15 - (virtualKey % 2)) + (virtualKey - 37) / 2);
}

} // namespace

void InstallMainWindowHandlers() {
    ProgramHooks hooks;
    hooks.menuCommand = OnMenuCommand;
    hooks.buttonClick = CaptureEvent;
    hooks.mouseDown = OnMouseDown;
    hooks.keyDown = OnKeyDown;
    hooks.keyPress = OnKey;
    hooks.controlClicked = DialogControlClicked;
    hooks.paint = OnPaint;
    hooks.dispatchEvent = [](int32_t window) {
        Session().event.EventWindow = window;
        HandleEvent();
    };
    SetProgramHooks(std::move(hooks));
}

void FormCreate() {
    SetMenuItem(117, -2, 0, 0);
    SetCursorKind(0);
    RunStartup();
    if (Session().AnswerStep) HandleEvent();
}

void Quit(int exitStatus) {
    if (Session().AnswersFileOpen) CloseAnswersFile();
    QuitProgram(exitStatus);
}

void FindSlotUnderTip() {
    SelectControl(kMain, 51);
    Point tip { Shared().ControlRect.left, Shared().ControlRect.bottom };
    SlotTestResult result = SlotUnderTipOf(tip, CurrentGel(), Session().bench);
    Session().bench.SlotUnderTip = result.slotUnderTip;
    Session().bench.PipetteOffGel = result.offGel;
}

// Only the bench picture takes the presses that pick the pipette up again:
// a pipette dropped beside it is put back wholly onto it.
void KeepPipetteOnBench() {
    SelectControl(kMain, kBenchPicture);
    const Rect bench = Shared().ControlRect;
    SelectControl(kMain, kPipetteImage);
    const Rect dropped = Shared().ControlRect;
    const Rect kept = KeptInside(dropped, bench);
    if (kept != dropped) MoveControl(kept.top, kept.left, 0);
}

void PipettePickUp() {
    SelectControl(kMain, 51);
    Rect pipette = Shared().ControlRect;
    if (!PointInRect(MouseInWindow(), pipette)) return;

    SetMenuItem(0, 124, 2, 1);
    SetMenuItem(0, 125, 2, 0);
    SetMenuItem(0, 126, 2, 0);
    SetCursorKind(1011);
    MoveControl(0, 0, 3);
    KeepPipetteOnBench();

    FindSlotUnderTip();
    const auto& bench = Session().bench;
    if (bench.SlotUnderTip > 0) {
        SetMenuItem(0, 124, 2, 0);
        SetMenuItem(0, 125, 2, 1);
    } else if (bench.PipetteOffGel) {
        SetMenuItem(0, 126, 2, 1);
    } else {
        ShowControl(kMain, 52);
        SelectControlFocus(kMain, 52);
        SetKeyCapture(1);
    }
}

void PlacementKeyHandler() {
    const auto& event = Session().event;
    const auto& bench = Session().bench;
    if (event.KeyEventKind != kTypedKey) return;

    if (bench.PhotoShown)
        SelectControl(756, 78);
    else
        SelectControl(kMain, 51);
    int32_t top = Shared().ControlRect.top;
    int32_t left = Shared().ControlRect.left;

    int32_t code = event.KeyCode;
    if (!bench.PhotoShown && code >= 49 && code <= 48 + bench.TrackCount) {
        const Rect& slot = CurrentGel().slotRects[code - 48];
        left = slot.left + 2;
        top = slot.top - 64;
    } else if (code == 28) {
        left -= 1;
    } else if (code == 29) {
        left += 1;
    } else if (code == 30) {
        top -= 1;
    } else if (code == 31) {
        top += 1;
    }
    MoveControl(top, left, 0);

    FindSlotUnderTip();
    SetMenuItem(0, 126, 2, Session().bench.PipetteOffGel ? 1 : 0);
    if (!bench.PhotoShown) {
        FindSlotUnderTip();
        bool overSlot = Session().bench.SlotUnderTip > 0;
        SetMenuItem(0, 124, 2, overSlot ? 0 : 1);
        SetMenuItem(0, 125, 2, overSlot ? 1 : 0);
    }
}

void ThrowOutDnaCommand() {
    auto& bench = Session().bench;
    SetMenuItem(0, 124, 2, 0);
    SetMenuItem(0, 125, 2, 0);
    SetMenuItem(0, 126, 2, 0);
    HideControl(kMain, 51);
    bench.PipetteActive = false;
    Bench().pipette.marker = false;
    // Keys must not move the thrown-out pipette or offer loading it.
    SetKeyCapture(0);
    SetMenuItem(0, 122, 2, 1);
    SetMenuItem(0, 123, 2, 1);
    bool anyLoaded = false;
    for (int32_t i = 1; i <= bench.TrackCount && i <= 7; ++i) anyLoaded = anyLoaded || bench.LaneLoaded[i];
    if (!Session().FullGelsOnly && anyLoaded) SetMenuItem(0, 127, 2, 1);
}

} // namespace bandex
