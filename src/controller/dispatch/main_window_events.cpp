#include "controller/dispatch/main_window_events.h"

#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/session.h"
#include "controller/dispatch/dispatcher.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/photo_state.h"
#include "controller/pictures/picture_exports.h"
#include "controller/setup/password_fields.h"
#include "controller/startup/startup.h"
#include "controller/workbench/pipette.h"
#include "controller/workbench/workbench.h"
#include "controller/workbench/workbench_cutter.h"
#include "facade/facade.h"

namespace bandex {
namespace {

namespace bench_controls = control::main_window;

void OnMouseDown(const EventSender& sender) {
    if (sender.number == bench_controls::kBenchPicture) {
        Shared().ModalItem = bench_controls::kBenchPicture;
        HandleEvent();
        return;
    }
    CaptureEvent(sender);
}

// While key capture is on, typed keys place the ruler over a photograph
// shown, and otherwise the pipette; the workbench's commands stay
// unavailable while the photograph is shown.
void OnKey(int32_t code) {
    Session().event.KeyEventKind = kTypedKeyEvent;
    Session().event.KeyCode = code;
    if (!KeyCaptureOn()) return;
    if (Photos().OnScreen())
        RulerKey(code);
    else
        PipetteKey(code);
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
    hooks.menuCommand = CaptureEvent;
    hooks.buttonClick = CaptureEvent;
    hooks.mouseDown = OnMouseDown;
    hooks.keyDown = OnKeyDown;
    hooks.keyPress = OnKey;
    // A window's own check or radio is its command's (the sizes window's);
    // any other is the dialog runner's, which keeps the dialog's answers.
    hooks.controlClicked = [](int32_t window, int32_t control) {
        if (!WindowEvent(EventKind::Clicked, window, control)) DialogControlClicked(window, control);
    };
    hooks.fieldEdited = [](int32_t window, int32_t control, bool entered) {
        WindowEvent(entered ? EventKind::Entered : EventKind::Edited, window, control);
    };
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
    // A window closed by its close box or Escape: the table says what follows
    // (the photograph put away, the map hidden, the next student asked for);
    // a window no command takes is simply hidden.
    hooks.windowDismissed = [](int32_t window) { return WindowEvent(EventKind::Dismissed, window, 0); };
    hooks.dragMoved = CutterDragMoved;
    // The window manager closes the main window: as File, Exit does.
    hooks.mainWindowClosing = [] { WindowEvent(EventKind::Dismissed, window::kMain, 0); };
    SetProgramHooks(std::move(hooks));
    InstallPictureExports();
}

void FormCreate() {
    HideMenu(menu::kAnswersMenu);
    SetCursorKind(kArrowCursor);
    RunStartup();
    if (Session().AnswerStep) HandleEvent();
}

} // namespace bandex
