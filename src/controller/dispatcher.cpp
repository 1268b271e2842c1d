/*
 * Turns each user event into a Rule and runs the command that rule names. CaptureEvent copies the
 * sender into Session().event and Shared().ModalItem, and then calls HandleEvent. HandleEvent
 * passes the session, the current gel and the modal item to MatchRule, tells the optional observer
 * before and after, and either runs Act or shows the no-rule cursor. It then clears the modal
 * item, the current group and the event control. DialogButtonEvent only records the pressed button
 * and ends the modal run for whoever called RunModal.
 */
#include "controller/dispatcher.h"

#include "controller/commands.h"
#include "controller/current_gel.h"
#include "controller/main_window_events.h"
#include "controller/session.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"

namespace bandex {
namespace {

// A function-local static, so every caller shares one observer; HandleEvent calls it only while it
// tests true.
DispatchObserver& Observer() {
    static DispatchObserver observer;
    return observer;
}

void AboutBox() {
    OpenWindow(window::kAbout, kOpenHidden);
    RunModal(window::kAbout);
    CloseWindow(window::kAbout);
}

// The quit confirmation appears only when there is unsaved work. Without unsaved work, the second
// half of the test quits at once, whatever ModalItem holds. An open answers file is closed before
// Quit.
void ExitProgram() {
    auto& session = Session();
    if (session.UnsavedWork) {
        OpenWindow(window::kQuitConfirm, kOpenHidden);
        RunModal(window::kQuitConfirm);
    }
    if (Shared().ModalItem == kOkButton || !session.UnsavedWork) {
        if (session.AnswersFileOpen) CloseAnswersFile();
        Quit();
    }
    // Reached when the user does not confirm, and the program goes on; the confirmation window is
    // closed here.
    CloseWindow(window::kQuitConfirm);
}

// The ruler on the photograph window is selected first, because MoveControl with kMoveDragControl
// drags whichever control is currently selected.
void RulerDrag() {
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    SetCursorKind(kHandCursor);
    MoveControl(0, 0, kMoveDragControl);
}

// Several rules share one command: both LoadDna rules, both CutOut rules and the Show/Hide map
// variants. Rule::None does nothing here because HandleEvent handles it before calling Act.
void Act(Rule rule) {
    switch (rule) {
    case Rule::None:
        break;
    case Rule::TeacherAnswersStep:
        TeacherAnswersStep();
        break;
    case Rule::About:
        AboutBox();
        break;
    case Rule::Exit:
        ExitProgram();
        break;
    case Rule::PipettePickUp:
        PipettePickUp();
        break;
    case Rule::RulerDrag:
        RulerDrag();
        break;
    case Rule::CutterDrag:
        CutterDrag();
        break;
    case Rule::GelInfo:
        GelInfoCommand();
        break;
    case Rule::NewExercise:
        NewExerciseCommand();
        break;
    case Rule::SaveAs:
        SaveAsCommand();
        break;
    case Rule::OpenWorkFile:
        OpenWorkFileCommand();
        break;
    case Rule::PourGel:
        PourGelCommand();
        break;
    case Rule::CutDna:
        CutDnaCommand();
        break;
    case Rule::PickGelSlotNotice:
        ShowIndexedMessage(message::kGroup, message::kMovePipetteToSlot, MessageIcon::Information);
        break;
    case Rule::LoadDnaFromMenu:
    case Rule::LoadDnaByEnter:
        LoadDnaCommand();
        break;
    case Rule::ThrowOutDna:
        ThrowOutDnaCommand();
        break;
    case Rule::TakePhoto:
        TakePhoto();
        break;
    case Rule::SizeMarkers:
        SizeMarkersCommand();
        break;
    case Rule::StartTrial:
        StartTrial();
        break;
    case Rule::EndTrial:
        EndTrial();
        break;
    case Rule::NewSequence:
        NewSequence();
        break;
    case Rule::ActivateCutter:
        ActivateCutterCommand();
        break;
    case Rule::FlipMap:
        FlipMap();
        break;
    case Rule::ChangeOrigin:
        ChangeOrigin();
        break;
    case Rule::SaveToAnswersFile:
        SaveToAnswersFile();
        break;
    case Rule::ShowMapInTrial:
    case Rule::ShowMapInShowAnswers:
        ShowMap();
        break;
    case Rule::HideMapInShowAnswers:
    case Rule::HideMapInTrial:
        HideMap();
        break;
    case Rule::NextStudent:
        NextStudent();
        break;
    case Rule::SetSizeUnit:
        SetSizeUnit();
        break;
    case Rule::CutOutFromMenu:
    case Rule::CutOutByEnter:
        CutOutCommand();
        break;
    case Rule::RunGel:
        RunGelCommand();
        break;
    case Rule::RetrievePhoto:
        RetrievePhoto();
        break;
    case Rule::PutAwayPhoto:
        PutAwayPhoto();
        break;
    case Rule::ThrowOutPhoto:
        ThrowOutPhoto();
        break;
    case Rule::NewGel:
        NewGelCommand();
        break;
    case Rule::GeneralHelp:
        ShowHelp(window::kHelp);
        break;
    }
}

} // namespace

// Replaces the shared observer; passing one that tests false turns the notifications off.
void SetDispatchObserver(DispatchObserver observer) {
    Observer() = std::move(observer);
}

// GetIndexedString loads the text into the shared text buffer, and the Show*Message call then
// displays that buffer, so this order matters.
void ShowIndexedMessage(int32_t group, int32_t index, MessageIcon icon) {
    GetIndexedString(group, index);
    switch (icon) {
    case MessageIcon::Error:
        ShowErrorMessage();
        break;
    case MessageIcon::Warning:
        ShowWarningMessage();
        break;
    case MessageIcon::Information:
        ShowNoticeMessage();
        break;
    }
}

// Example: button 7 owned by window 300 gives CurrentGroup, EventWindow 300 and EventControl 7. A
// menu item overrides the group with its menu group and sets CurrentItem to its position. A window
// sender leaves CurrentGroup as it was, which HandleEvent zeroed after the last event.
void CaptureEvent(const EventSender& sender) {
    auto& event = Session().event;
    Shared().ModalItem = sender.number;
    if (!sender.isWindow) event.CurrentGroup = sender.ownerWindow;
    if (sender.isMenuItem) {
        event.CurrentGroup = sender.menuGroup;
        event.CurrentItem = sender.menuPosition;
    }
    event.EventWindow = event.CurrentGroup;
    event.EventItem = event.CurrentItem;
    event.EventControl = Shared().ModalItem;
    HandleEvent();
}

// Does not dispatch anything; the code that ran the dialog reads ModalItem once the modal run
// ends.
void DialogButtonEvent(const EventSender& sender) {
    Shared().ModalItem = sender.number;
    EndModalRun(sender.ownerWindow, kRunEndedByControl);
}

void HandleEvent() {
    EndEvent();
    // Commands such as ExitProgram read ModalItem during Act, so it is cleared only after Act
    // returns.
    Rule rule = MatchRule(DispatchInputOf(Session(), CurrentGel(), Shared().ModalItem));
    if (Observer()) Observer()(rule, false);
    if (rule == Rule::None)
        SetCursorKind(kNoRuleCursor);
    else
        Act(rule);

    // Cleared so the next event cannot match a rule on a stale button, group or control.
    // CurrentItem is not reset here.
    Shared().ModalItem = 0;
    auto& event = Session().event;
    event.CurrentGroup = 0;
    event.EventControl = 0;
    ShowWindow(window::kMain);
    if (Observer()) Observer()(rule, true);
}

} // namespace bandex
