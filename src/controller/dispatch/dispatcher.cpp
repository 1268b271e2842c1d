/*
 * Turns each action into the session's event record and runs one dispatch pass over the command
 * table. CaptureEvent fills the record from a sender and runs HandleEvent at once. WindowEvent
 * tries the table first and restores the record when no row takes the event. HandleEvent builds
 * its input from the session, the gel on the bench, the modal item and the photograph's
 * visibility, then runs the first matching row. After the command it clears the modal item, group
 * and control and shows the main window again.
 */
#include "controller/dispatch/dispatcher.h"

#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/dispatch/commands.h"
#include "controller/photos/photo_state.h"
#include "facade/facade.h"

namespace bandex {
namespace {

// A function-local static, empty until a test installs one; HandleEvent skips it while empty.
DispatchObserver& Observer() {
    static DispatchObserver observer;
    return observer;
}

DispatchInput EventNow() {
    DispatchInput input = DispatchInputOf(Session(), CurrentGel(), Shared().ModalItem);
    input.photoShown = Photos().OnScreen();
    return input;
}

} // namespace

void SetDispatchObserver(DispatchObserver observer) {
    Observer() = std::move(observer);
}

void CaptureEvent(const EventSender& sender) {
    auto& event = Session().event;
    Shared().ModalItem = sender.number;
    // A non-window sender takes its owner window as group; a menu item then overrides both group
    // and item with its menu's, so its group is the menu, not the window.
    if (!sender.isWindow) event.CurrentGroup = sender.ownerWindow;
    if (sender.isMenuItem) {
        event.CurrentGroup = sender.menuGroup;
        event.CurrentItem = sender.menuPosition;
    }
    event.EventWindow = event.CurrentGroup;
    event.EventItem = event.CurrentItem;
    event.EventControl = Shared().ModalItem;
    event.Kind = EventKind::Command;
    HandleEvent();
}

bool WindowEvent(EventKind kind, int32_t window, int32_t control) {
    auto& event = Session().event;
    // The copy lets an event no row takes leave the record exactly as it was.
    const EventRecord before = event;
    event.Kind = kind;
    event.CurrentGroup = window;
    event.EventWindow = window;
    event.EventControl = control;
    DispatchInput input = EventNow();
    input.modalItem = 0; // a window's own event picks nothing up
    if (!MatchCommand(input)) {
        event = before;
        return false;
    }
    HandleEvent();
    return true;
}

void DialogButtonEvent(const EventSender& sender) {
    Shared().ModalItem = sender.number;
    EndModalRun(sender.ownerWindow, kRunEndedByControl);
}

void HandleEvent() {
    EndEvent();
    DispatchInput input = EventNow();
    // Only a command event keeps the picked item, so a window's own event can never match rows
    // keyed on the pipette, ruler or cutter.
    if (input.kind != EventKind::Command) input.modalItem = 0;
    const CommandRow* command = MatchCommand(input);
    const std::string_view name = command ? command->name : std::string_view();
    // Told before the command runs, with an empty name when no row matched.
    if (Observer()) Observer()(name, false);
    // The event is read; a command that starts another pass starts it afresh.
    Session().event.Kind = EventKind::Command;
    if (command)
        command->run(input);
    else
        SetCursorKind(kNoRuleCursor);

    // Cleared after every pass, nested ones included, so the next pass starts without a stale
    // pick; CurrentItem and EventWindow are left as they were.
    Shared().ModalItem = 0;
    auto& event = Session().event;
    event.CurrentGroup = 0;
    event.EventControl = 0;
    ShowWindow(window::kMain);
    if (Observer()) Observer()(name, true);
}

} // namespace bandex
