/*
 * Decides which command an event runs by trying an ordered table of rules, each pairing a name
 * with a captureless lambda over a DispatchInput. The small helpers match a menu group together
 * with a control. Workbench and File compare against the group numbers the session currently uses,
 * and the others against fixed menu numbers. MatchRule walks the table from the top and the first
 * match wins, so earlier rules shadow later ones. About and General help match their control in
 * any group, and StartTrial and EndTrial share one control, split by trialMode.
 */
#include "core/session/dispatch_rules.h"

#include "core/numbers/controls.h"
#include "core/numbers/menus.h"
#include "core/numbers/windows.h"

#include <array>

namespace bandex {
namespace {

using namespace menu;
namespace bench_controls = control::main_window;

using In = const DispatchInput&;

// Compares with the Workbench group carried in the input, the one the session has in use, rather
// than a fixed menu number.
bool Workbench(In e, int32_t control) {
    return e.group == e.workbenchGroup && e.control == control;
}

// Likewise against the File group the session has in use.
bool File(In e, int32_t control) {
    return e.group == e.fileGroup && e.control == control;
}

bool Answers(In e, int32_t control) {
    return e.group == kAnswersMenu && e.control == control;
}

bool Photo(In e, int32_t control) {
    return e.group == kPhotoMenu && e.control == control;
}

bool View(In e, int32_t control) {
    return e.group == kViewMenu && e.control == control;
}

// Read top to bottom: the first rule whose condition holds acts.
constexpr std::array<DispatchRule, 43> kRules { {
    // Any action asks for the next student when one is due, except Exit,
    // which ends teacher mode whatever is due, and the View menu's zoom,
    // which changes only how large the map is shown.
    { Rule::TeacherAnswersStep, "teacher answers step",
        [](In e) {
            // With an answer step due outside trial and show-answers modes, every event is taken
            // here first and no later rule sees it; only File's Exit and any View item get past.
            return e.answerStep && !e.trialMode && !e.showAnswers && !File(e, kExit) && e.group != kViewMenu;
        } },
    { Rule::About, "About Bandex", [](In e) { return e.control == kAbout; } },
    { Rule::Exit, "Exit", [](In e) { return File(e, kExit); } },
    { Rule::PipettePickUp, "pipette pick-up",
        [](In e) { return e.pipetteActive && e.modalItem == bench_controls::kBenchPicture; } },
    { Rule::RulerDrag, "ruler drag", [](In e) { return e.modalItem == control::photograph::kRuler; } },
    // Either cutter: the short one of a gel of 6 or 7 tracks drags as the tall one does.
    { Rule::CutterDrag, "cutter drag",
        [](In e) {
            // Tests the dragged item alone, with no group or mode, as the pick-up and ruler rules
            // above it do.
            return e.modalItem == bench_controls::kCutter || e.modalItem == bench_controls::kShortCutter;
        } },
    { Rule::GelInfo, "Gel Info", [](In e) { return File(e, kGelInfo); } },
    { Rule::NewExercise, "New exercise", [](In e) { return File(e, kNewExercise); } },
    { Rule::SaveAs, "Save As", [](In e) { return File(e, kSaveAs); } },
    { Rule::OpenWorkFile, "Open", [](In e) { return File(e, kOpenWorkFile); } },
    { Rule::PourGel, "Pour a Gel", [](In e) { return Workbench(e, kPourGel); } },
    { Rule::CutDna, "Cut DNA", [](In e) { return Workbench(e, kCutDna); } },
    { Rule::PickGelSlotNotice, "Pick gel slot", [](In e) { return Workbench(e, kPickGelSlot); } },
    { Rule::LoadDnaFromMenu, "Load DNA", [](In e) { return Workbench(e, kLoadDna); } },
    { Rule::ThrowOutDna, "Throw out DNA", [](In e) { return Workbench(e, kThrowOutDna); } },
    { Rule::LoadDnaByEnter, "Load DNA by Enter",
        [](In e) {
            // Enter loads only while the tip is over a slot; with slotUnderTip 0 and the cutter
            // ready, the same Enter falls through to CutOutByEnter further down, and while a
            // photograph is shown neither rule matches.
            return e.modalItem == bench_controls::kHiddenOk && e.slotUnderTip > 0 && !e.photoShown;
        } },
    { Rule::TakePhoto, "Take a photo", [](In e) { return Photo(e, kTakePhoto); } },
    { Rule::SizeMarkers, "Size markers", [](In e) { return Workbench(e, kSizeMarkers); } },
    { Rule::StartTrial, "Start trial",
        [](In e) { return e.group == kTrialMenu && e.control == kStartTrial && !e.trialMode; } },
    { Rule::EndTrial, "End trial",
        [](In e) { return e.group == kTrialMenu && e.control == kStartTrial && e.trialMode; } },
    { Rule::NewSequence, "New sequence",
        [](In e) { return e.group == kTrialMenu && e.item == kNewSequencePosition; } },
    { Rule::ActivateCutter, "Activate gel cutter", [](In e) { return Workbench(e, kActivateCutter); } },
    { Rule::FlipMap, "Flip", [](In e) { return Answers(e, kFlip); } },
    { Rule::ChangeOrigin, "Change origin", [](In e) { return Answers(e, kChangeOrigin); } },
    { Rule::SaveToAnswersFile, "Save to Answers file", [](In e) { return Answers(e, kSaveToAnswers); } },
    { Rule::ShowMapInTrial, "Show map (trial)",
        [](In e) { return Answers(e, kNextStudent) && e.trialMode && !e.answerStep; } },
    { Rule::ShowMapInShowAnswers, "Show map (show answers)",
        [](In e) { return Answers(e, kNextStudent) && e.showAnswers && !e.answerStep; } },
    { Rule::HideMapInShowAnswers, "Hide map (show answers)",
        [](In e) { return Answers(e, kNextStudent) && e.showAnswers && e.answerStep; } },
    { Rule::HideMapInTrial, "Hide map (trial)",
        [](In e) { return Answers(e, kNextStudent) && e.trialMode && e.answerStep; } },
    { Rule::NextStudent, "Next student", [](In e) { return Answers(e, kNextStudent) && !e.trialMode; } },
    { Rule::SetSizeUnit, "Fragment sizes", [](In e) { return e.group == kFragmentSizesMenu; } },
    { Rule::CutOutFromMenu, "Cut out fragment", [](In e) { return Workbench(e, kCutOutFragment); } },
    { Rule::CutOutByEnter, "Cut out by Enter",
        [](In e) { return e.modalItem == bench_controls::kHiddenOk && e.cutterReady && !e.photoShown; } },
    { Rule::RunGel, "Run the gel", [](In e) { return Workbench(e, kRunGel); } },
    { Rule::RetrievePhoto, "Retrieve photo", [](In e) { return Photo(e, kRetrievePhoto); } },
    { Rule::PutAwayPhoto, "Put away photo", [](In e) { return Photo(e, kPutAwayPhoto); } },
    { Rule::ThrowOutPhoto, "Throw out photo", [](In e) { return Photo(e, kThrowOutPhoto); } },
    { Rule::NewGel, "New gel", [](In e) { return Workbench(e, kNewGel); } },
    { Rule::GeneralHelp, "General help", [](In e) { return e.control == kGeneralHelp; } },
    { Rule::SizesWindow, "Sizes from a marker",
        [](In e) { return e.group == window::kPhotograph && e.control == control::photograph::kSizes; } },
    { Rule::ZoomIn, "Zoom in", [](In e) { return View(e, kZoomIn); } },
    { Rule::ZoomOut, "Zoom out", [](In e) { return View(e, kZoomOut); } },
    { Rule::ActualSize, "Actual size", [](In e) { return View(e, kActualSize); } },
} };

} // namespace

// Copies the event's group, control and item, the session's modes and menu groups, and the gel's
// pipette and cutter state.
DispatchInput DispatchInputOf(const SessionState& session, const GelState& gel, int32_t modalItem) {
    DispatchInput input;
    input.group = session.event.CurrentGroup;
    input.control = session.event.EventControl;
    input.item = session.event.CurrentItem;
    input.modalItem = modalItem;
    input.answerStep = session.AnswerStep;
    input.trialMode = session.TrialMode;
    input.showAnswers = session.ShowAnswers;
    input.pipetteActive = gel.pipette.active;
    input.slotUnderTip = gel.pipette.slotUnderTip;
    input.cutterReady = gel.cutter.ready;
    input.workbenchGroup = session.WorkbenchGroup;
    input.fileGroup = session.FileGroup;
    return input;
}

// A view over the whole table in the order it is tried; the table is a namespace-scope constant,
// so the span stays valid.
std::span<const DispatchRule> DispatchRules() {
    return kRules;
}

// Tries the rules in order. With Next student chosen in the Answers menu, no trial and show
// answers on, ShowMapInShowAnswers or HideMapInShowAnswers takes it according to answerStep, so
// NextStudent is reached only with every mode off and no answer step due. Returns Rule::None when
// no condition holds.
Rule MatchRule(const DispatchInput& input) {
    for (const auto& rule : kRules)
        if (rule.matches(input)) return rule.rule;
    return Rule::None;
}

} // namespace bandex
