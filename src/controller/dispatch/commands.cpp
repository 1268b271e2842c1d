#include "controller/dispatch/commands.h"

#include "controller/common/text_page_commands.h"
#include "controller/dispatch/dispatcher.h"
#include "controller/files/leaving.h"
#include "controller/files/work_file_commands.h"
#include "controller/map/answers_file.h"
#include "controller/map/map_commands.h"
#include "controller/map/trial_commands.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/sizes_window.h"
#include "controller/photos/view_commands.h"
#include "controller/startup/session_start.h"
#include "controller/teacher/teacher_answers.h"
#include "controller/workbench/pipette.h"
#include "controller/workbench/workbench_cutter.h"
#include "controller/workbench/workbench_digest.h"
#include "controller/workbench/workbench_gel.h"
#include "controller/workbench/workbench_info.h"
#include "controller/workbench/workbench_run.h"
#include "core/numbers/controls.h"
#include "core/numbers/menus.h"
#include "core/numbers/windows.h"

#include <array>

namespace bandex {
namespace {

using namespace menu;
namespace bench = control::main_window;
namespace sizes = control::sizes;
using In = const DispatchInput&;
using enum EventKind;

// Where a command comes from: an item of one of the menus (the File and
// Workbench menus in use are the session's), a control of a window.
bool InFileMenu(In e, int32_t item) {
    return e.group == e.fileGroup && e.control == item;
}
bool InWorkbenchMenu(In e, int32_t item) {
    return e.group == e.workbenchGroup && e.control == item;
}
bool InAnswersMenu(In e, int32_t item) {
    return e.group == kAnswersMenu && e.control == item;
}
bool InPhotoMenu(In e, int32_t item) {
    return e.group == kPhotoMenu && e.control == item;
}
bool InViewMenu(In e, int32_t item) {
    return e.group == kViewMenu && e.control == item;
}
bool InTrialMenu(In e, int32_t item) {
    return e.group == kTrialMenu && e.control == item;
}
// Either File menu's Exit: the short one's, or the one of the menu with Save As.
bool IsExit(In e) {
    return e.control == kExit && (e.group == kFileMenu || e.group == kSecondFileMenu);
}
bool InWindow(In e, int32_t window, int32_t control) {
    return e.group == window && e.control == control;
}

// Runs a command that needs nothing of the event.
template <void (*command)()> void Just(In) {
    command();
}

// Next student (or the teacher's map closed): the pass that follows meets
// the answer step and asks for the next student at once.
void NextStudentNow(In) {
    NextStudent();
    HandleEvent();
}

// Read top to bottom: the first row of the event's kind whose condition holds runs.
constexpr std::array kCommands {
    // Any command asks for the next student when one is due, except Exit,
    // which ends teacher mode whatever is due, and the View menu's zoom,
    // which changes only how large the map is shown.
    CommandRow { "teacher answers step", Command,
        [](In e) {
            return e.answerStep && !e.trialMode && !e.showAnswers && !IsExit(e) && e.group != kViewMenu;
        },
        Just<TeacherAnswersStep> },

    // The sizes window, beside the photograph without a modal run.
    CommandRow { "From ruler", Command, [](In e) { return InWindow(e, window::kSizes, sizes::kFromRuler); },
        [](In e) { SizesWindowButton(e.control); } },
    CommandRow { "Close the sizes window", Command,
        [](In e) { return InWindow(e, window::kSizes, sizes::kClose); },
        [](In e) { SizesWindowButton(e.control); } },
    CommandRow { "sizes: marker, curve or band chosen", Clicked,
        [](In e) { return e.group == window::kSizes; }, [](In e) { SizesWindowChoice(e.control); } },
    CommandRow { "sizes: distance typed", Edited, [](In e) { return e.group == window::kSizes; },
        [](In e) { SizesFieldEdited(e.control); } },
    CommandRow { "sizes: Enter in a distance", Entered, [](In e) { return e.group == window::kSizes; },
        [](In e) { SizesFieldEntered(e.control); } },
    CommandRow { "sizes window closed", Dismissed, [](In e) { return e.group == window::kSizes; },
        Just<CloseSizesWindow> },

    // Windows closed by their close box or Escape.
    CommandRow { "photograph closed", Dismissed, [](In e) { return e.group == window::kPhotograph; },
        Just<PutAwayPhoto> },
    // The map of a trial or of show-answers mode goes as Hide map does...
    CommandRow { "map closed", Dismissed,
        [](In e) { return e.group == window::kMap && e.answerStep && (e.trialMode || e.showAnswers); },
        Just<HideMap> },
    // ...and the teacher's goes on to the next student, as Next student does,
    // so the instructor is never left without a map and without the entry.
    CommandRow { "teacher's map closed", Dismissed,
        [](In e) { return e.group == window::kMap && MapOfTeacherMode(e); }, NextStudentNow },
    CommandRow {
        "main window closed", Dismissed, [](In e) { return e.group == window::kMain; }, Just<LeaveProgram> },

    CommandRow { "About Bandex", Command, [](In e) { return e.control == kAbout; }, Just<AboutCommand> },
    CommandRow { "Exit", Command, IsExit, Just<LeaveProgram> },
    CommandRow { "pipette pick-up", Command,
        [](In e) { return e.pipetteActive && e.modalItem == bench::kBenchPicture; }, Just<PipettePickUp> },
    CommandRow { "ruler drag", Command, [](In e) { return e.modalItem == control::photograph::kRuler; },
        Just<DragRuler> },
    // Either cutter: the short one of a gel of 6 or 7 tracks drags as the tall one does.
    CommandRow { "cutter drag", Command,
        [](In e) { return e.modalItem == bench::kCutter || e.modalItem == bench::kShortCutter; },
        Just<CutterDrag> },
    CommandRow { "Gel Info", Command, [](In e) { return InFileMenu(e, kGelInfo); }, Just<GelInfoCommand> },
    CommandRow {
        "New exercise", Command, [](In e) { return InFileMenu(e, kNewExercise); }, Just<NewExerciseCommand> },
    CommandRow { "Save As", Command, [](In e) { return InFileMenu(e, kSaveAs); }, Just<SaveAsCommand> },
    CommandRow {
        "Open", Command, [](In e) { return InFileMenu(e, kOpenWorkFile); }, Just<OpenWorkFileCommand> },
    // The first Workbench menu's Pour a Gel pours whichever menu is in use.
    CommandRow { "Pour a Gel", Command,
        [](In e) {
            return InWorkbenchMenu(e, kPourGel) || (e.group == kWorkbenchMenu && e.control == kPourGel);
        },
        Just<PourGelCommand> },
    CommandRow { "Cut DNA", Command, [](In e) { return InWorkbenchMenu(e, kCutDna); }, Just<CutDnaCommand> },
    CommandRow { "Pick gel slot", Command, [](In e) { return InWorkbenchMenu(e, kPickGelSlot); },
        Just<PickGelSlotCommand> },
    CommandRow {
        "Load DNA", Command, [](In e) { return InWorkbenchMenu(e, kLoadDna); }, Just<LoadDnaCommand> },
    CommandRow { "Throw out DNA", Command, [](In e) { return InWorkbenchMenu(e, kThrowOutDna); },
        Just<ThrowOutDnaCommand> },
    CommandRow { "Load DNA by Enter", Command,
        [](In e) { return e.modalItem == bench::kHiddenOk && e.slotUnderTip > 0 && !e.photoShown; },
        Just<LoadDnaCommand> },
    CommandRow { "Take a photo", Command, [](In e) { return InPhotoMenu(e, kTakePhoto); }, Just<TakePhoto> },
    CommandRow { "Size markers", Command, [](In e) { return InWorkbenchMenu(e, kSizeMarkers); },
        Just<SizeMarkersCommand> },
    CommandRow { "Start trial", Command, [](In e) { return InTrialMenu(e, kStartTrial) && !e.trialMode; },
        Just<StartTrial> },
    CommandRow { "End trial", Command, [](In e) { return InTrialMenu(e, kStartTrial) && e.trialMode; },
        Just<EndTrial> },
    CommandRow { "New sequence", Command,
        [](In e) { return e.group == kTrialMenu && e.item == kNewSequencePosition; }, Just<NewSequence> },
    CommandRow { "Activate gel cutter", Command, [](In e) { return InWorkbenchMenu(e, kActivateCutter); },
        Just<ActivateCutterCommand> },
    CommandRow { "Flip", Command, [](In e) { return InAnswersMenu(e, kFlip); }, Just<FlipMap> },
    CommandRow {
        "Change origin", Command, [](In e) { return InAnswersMenu(e, kChangeOrigin); }, Just<ChangeOrigin> },
    CommandRow { "Save to Answers file", Command, [](In e) { return InAnswersMenu(e, kSaveToAnswers); },
        Just<SaveToAnswersFile> },
    CommandRow { "Show map (trial)", Command,
        [](In e) { return InAnswersMenu(e, kNextStudent) && e.trialMode && !e.answerStep; }, Just<ShowMap> },
    CommandRow { "Show map (show answers)", Command,
        [](In e) { return InAnswersMenu(e, kNextStudent) && e.showAnswers && !e.answerStep; },
        Just<ShowMap> },
    CommandRow { "Hide map (show answers)", Command,
        [](In e) { return InAnswersMenu(e, kNextStudent) && e.showAnswers && e.answerStep; }, Just<HideMap> },
    CommandRow { "Hide map (trial)", Command,
        [](In e) { return InAnswersMenu(e, kNextStudent) && e.trialMode && e.answerStep; }, Just<HideMap> },
    CommandRow { "Next student", Command, [](In e) { return InAnswersMenu(e, kNextStudent) && !e.trialMode; },
        NextStudentNow },
    CommandRow {
        "Fragment sizes", Command, [](In e) { return e.group == kFragmentSizesMenu; }, Just<SetSizeUnit> },
    CommandRow { "Cut out fragment", Command, [](In e) { return InWorkbenchMenu(e, kCutOutFragment); },
        Just<CutOutCommand> },
    CommandRow { "Cut out by Enter", Command,
        [](In e) { return e.modalItem == bench::kHiddenOk && e.cutterReady && !e.photoShown; },
        Just<CutOutCommand> },
    CommandRow {
        "Run the gel", Command, [](In e) { return InWorkbenchMenu(e, kRunGel); }, Just<RunGelCommand> },
    CommandRow {
        "Retrieve photo", Command, [](In e) { return InPhotoMenu(e, kRetrievePhoto); }, Just<RetrievePhoto> },
    CommandRow {
        "Put away photo", Command, [](In e) { return InPhotoMenu(e, kPutAwayPhoto); }, Just<PutAwayPhoto> },
    CommandRow { "Throw out photo", Command, [](In e) { return InPhotoMenu(e, kThrowOutPhoto); },
        Just<ThrowOutPhoto> },
    CommandRow { "New gel", Command, [](In e) { return InWorkbenchMenu(e, kNewGel); }, Just<NewGelCommand> },
    CommandRow {
        "General help", Command, [](In e) { return e.control == kGeneralHelp; }, Just<GeneralHelpCommand> },
    CommandRow { "Sizes from a marker", Command,
        [](In e) { return InWindow(e, window::kPhotograph, control::photograph::kSizes); },
        Just<OpenSizesWindow> },
    CommandRow { "Zoom in", Command, [](In e) { return InViewMenu(e, kZoomIn); }, Just<ZoomInCommand> },
    CommandRow { "Zoom out", Command, [](In e) { return InViewMenu(e, kZoomOut); }, Just<ZoomOutCommand> },
    CommandRow {
        "Actual size", Command, [](In e) { return InViewMenu(e, kActualSize); }, Just<ActualSizeCommand> },
};

} // namespace

std::span<const CommandRow> Commands() {
    return kCommands;
}

const CommandRow* MatchCommand(const DispatchInput& event) {
    for (const CommandRow& command : kCommands)
        if (command.kind == event.kind && command.runsOn(event)) return &command;
    return nullptr;
}

} // namespace bandex
