#include "controller/dispatch/dispatcher.h"

#include "controller/bench/current_gel.h"
#include "controller/common/messages.h"
#include "controller/common/session.h"
#include "controller/common/text_page_commands.h"
#include "controller/common/view_zoom.h"
#include "controller/files/leaving.h"
#include "controller/files/work_file_commands.h"
#include "controller/map/answers_file.h"
#include "controller/map/map_commands.h"
#include "controller/map/trial_commands.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/photo_state.h"
#include "controller/photos/sizes_window.h"
#include "controller/photos/tool_window_places.h"
#include "controller/startup/session_start.h"
#include "controller/teacher/teacher_answers.h"
#include "controller/workbench/pipette.h"
#include "controller/workbench/workbench_cutter.h"
#include "controller/workbench/workbench_digest.h"
#include "controller/workbench/workbench_gel.h"
#include "controller/workbench/workbench_info.h"
#include "controller/workbench/workbench_run.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"

namespace bandex {
namespace {

DispatchObserver& Observer() {
    static DispatchObserver observer;
    return observer;
}

void AboutBox() {
    OpenWindow(window::kAbout, kOpenHidden);
    RunModal(window::kAbout);
    CloseWindow(window::kAbout);
}

void RulerDrag() {
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    SetCursorKind(kHandCursor);
    MoveControl(0, 0, kMoveDragControl);
}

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
        LeaveProgram();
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
        // The pass that follows meets the answer step and asks for the next
        // student at once.
        NextStudent();
        HandleEvent();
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
    case Rule::SizesWindow:
        OpenSizesWindow();
        break;
    case Rule::ZoomIn:
        ZoomIn();
        PlaceToolWindowsAgain();
        break;
    case Rule::ZoomOut:
        ZoomOut();
        PlaceToolWindowsAgain();
        break;
    case Rule::ActualSize:
        ActualSize();
        PlaceToolWindowsAgain();
        break;
    }
}

} // namespace

void SetDispatchObserver(DispatchObserver observer) {
    Observer() = std::move(observer);
}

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

void DialogButtonEvent(const EventSender& sender) {
    Shared().ModalItem = sender.number;
    EndModalRun(sender.ownerWindow, kRunEndedByControl);
}

void HandleEvent() {
    EndEvent();
    DispatchInput input = DispatchInputOf(Session(), CurrentGel(), Shared().ModalItem);
    input.photoShown = Photos().OnScreen();
    Rule rule = MatchRule(input);
    if (Observer()) Observer()(rule, false);
    if (rule == Rule::None)
        SetCursorKind(kNoRuleCursor);
    else
        Act(rule);

    Shared().ModalItem = 0;
    auto& event = Session().event;
    event.CurrentGroup = 0;
    event.EventControl = 0;
    ShowWindow(window::kMain);
    if (Observer()) Observer()(rule, true);
}

} // namespace bandex
