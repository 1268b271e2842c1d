#include "controller/dispatch/main_window_events.h"

#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/session.h"
#include "controller/dispatch/dispatcher.h"
#include "controller/files/leaving.h"
#include "controller/map/map_commands.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/photo_state.h"
#include "controller/photos/sizes_window.h"
#include "controller/pictures/picture_exports.h"
#include "controller/setup/password_fields.h"
#include "controller/startup/startup.h"
#include "controller/teacher/teacher_answers.h"
#include "controller/workbench/pipette.h"
#include "controller/workbench/workbench.h"
#include "controller/workbench/workbench_cutter.h"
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
            HandleEvent();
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

} // namespace bandex
