#include "controller/main_window_events.h"

#include "controller/bench_state.h"
#include "controller/command_stages_apply.h"
#include "controller/commands.h"
#include "controller/current_gel.h"
#include "controller/dialog_runner.h"
#include "controller/dispatcher.h"
#include "controller/leaving.h"
#include "controller/password_fields.h"
#include "controller/photo_state.h"
#include "controller/picture_exports.h"
#include "controller/session.h"
#include "controller/sizes_window.h"
#include "controller/workbench.h"
#include "core/bench/pipette_slot.h"
#include "core/graphics/gel_geometry.h"
#include "core/types/rect_geometry.h"
#include "facade/facade.h"

#include <cstring>

namespace bandex {
namespace {

namespace bench_controls = control::main_window;

void OnMenuCommand(const EventSender& sender) {
    if (std::strcmp(sender.name, "PouraGel1") == 0) {
        // Pour a Gel of the first Workbench menu reports the menu in use.
        Session().event.CurrentGroup = Session().WorkbenchGroup;
        Session().event.EventControl = menu::kPourGel;
        HandleEvent();
        return;
    }
    if (std::strcmp(sender.name, "Exit1") == 0) {
        LeaveProgram();
        return;
    }
    CaptureEvent(sender);
}

void OnMouseDown(const EventSender& sender) {
    if (sender.number == bench_controls::kBenchPicture) {
        Shared().ModalItem = bench_controls::kBenchPicture;
        HandleEvent();
        return;
    }
    CaptureEvent(sender);
}

void OnKey(int32_t code) {
    Session().event.KeyEventKind = kTypedKeyEvent;
    Session().event.KeyCode = code;
    if (KeyCaptureOn()) PlacementKeyHandler();
}

// The pipette's paint box asks for the pipette picture. Only a pipette on
// the bench needs one: a paint arriving in the middle of another command's
// dialog must not change the facade's selection.
void OnPaint(int32_t window, int32_t control) {
    if (window == window::kMain && control == bench_controls::kPipettePaintBox && CurrentGel().pipette.active)
        PaintPipette();
}

void OnKeyDown(int32_t virtualKey) {
    // Arrow keys 37..40 become kKeyLeft, kKeyUp, kKeyRight, kKeyDown.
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
    // The photograph window's hidden field takes the keys that move the
    // ruler; the instructor's password fields fill the password buffer.
    hooks.dialogKey = [](int32_t window, int32_t control, int32_t code) {
        if (window == window::kPhotograph && control == control::photograph::kKeyEntry)
            OnKey(code);
        else
            PasswordFieldKey(window, control, code);
    };
    // Closing the photograph window puts the photograph away; closing the
    // map window of a trial or of show-answers mode hides the map, as Hide
    // map does; in teacher answers mode it goes on to the next student, as
    // Next student does, so the instructor is never left without a map and
    // without the entry of the next student.
    hooks.windowDismissed = [](int32_t window) {
        if (window == window::kPhotograph) {
            PutAwayPhoto();
            return true;
        }
        const SessionState& session = Session();
        if (window == window::kMap && session.AnswerStep && (session.TrialMode || session.ShowAnswers)) {
            HideMap();
            return true;
        }
        if (window == window::kMap && MapOfTeacherMode()) {
            NextStudent();
            return true;
        }
        return false;
    };
    hooks.dragMoved = CutterDragMoved;
    AddSizesWindowHandlers(hooks);
    hooks.mainWindowClosing = LeaveProgram;
    SetProgramHooks(std::move(hooks));
    InstallPictureExports();
}

void FormCreate() {
    HideMenu(menu::kAnswersMenu);
    SetCursorKind(kArrowCursor);
    RunStartup();
    if (Session().AnswerStep) HandleEvent();
}

void Quit(int exitStatus) {
    if (Session().AnswersFileOpen) CloseAnswersFile();
    QuitProgram(exitStatus);
}

void FindSlotUnderTip() {
    SelectControl(window::kMain, bench_controls::kPipette);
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

void PlacementKeyHandler() {
    const auto& event = Session().event;
    const GelState& gel = CurrentGel();
    const bool photoShown = Photos().OnScreen();
    if (event.KeyEventKind != kTypedKeyEvent) return;

    if (photoShown)
        SelectControl(window::kPhotograph, control::photograph::kRuler);
    else
        SelectControl(window::kMain, bench_controls::kPipette);
    int32_t top = Shared().ControlRect.top;
    int32_t left = Shared().ControlRect.left;

    int32_t code = event.KeyCode;
    if (!photoShown && code >= '1' && code <= '0' + gel.trackCount) {
        const Rect& slot = gel.geometry.slotRects[static_cast<std::size_t>(code - '0')];
        left = slot.left + 2;
        top = slot.top - 64;
    } else if (code == kKeyLeft) {
        left -= 1;
    } else if (code == kKeyRight) {
        left += 1;
    } else if (code == kKeyUp) {
        top -= 1;
    } else if (code == kKeyDown) {
        top += 1;
    }
    MoveControl(top, left, kMovePlace);
    // The ruler over a photograph has no slot to find, and the workbench's
    // commands stay unavailable while the photograph is shown.
    if (photoShown) return;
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

} // namespace bandex
