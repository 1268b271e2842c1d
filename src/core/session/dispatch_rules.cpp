#include "core/session/dispatch_rules.h"

#include <array>

namespace bandex {
namespace {

using In = const DispatchInput&;

bool Workbench(In e, int32_t control) {
    return e.group == e.workbenchGroup && e.control == control;
}

bool File(In e, int32_t control) {
    return e.group == e.fileGroup && e.control == control;
}

bool Answers(In e, int32_t control) {
    return e.group == 117 && e.control == control;
}

bool Photo(In e, int32_t control) {
    return e.group == 107 && e.control == control;
}

// Read top to bottom: the first rule whose condition holds acts.
constexpr std::array<DispatchRule, 39> kRules { {
    { Rule::TeacherAnswersStep, "teacher answers step",
        [](In e) { return e.answerStep && !e.trialMode && !e.showAnswers; } },
    { Rule::About, "About Bandex", [](In e) { return e.control == -101; } },
    { Rule::Exit, "Exit", [](In e) { return File(e, -106); } },
    { Rule::PipettePickUp, "pipette pick-up", [](In e) { return e.pipetteActive && e.modalItem == 77; } },
    { Rule::RulerDrag, "ruler drag", [](In e) { return e.modalItem == 78; } },
    { Rule::CutterDrag, "cutter drag", [](In e) { return e.modalItem == 48; } },
    { Rule::GelInfo, "Gel Info", [](In e) { return File(e, 164); } },
    { Rule::NewExercise, "New exercise", [](In e) { return File(e, 161); } },
    { Rule::SaveAs, "Save As", [](In e) { return File(e, 163); } },
    { Rule::OpenWorkFile, "Open", [](In e) { return File(e, 162); } },
    { Rule::PourGel, "Pour a Gel", [](In e) { return Workbench(e, 121); } },
    { Rule::CutDna, "Cut DNA", [](In e) { return Workbench(e, 122); } },
    { Rule::PickGelSlotNotice, "Pick gel slot", [](In e) { return Workbench(e, 124); } },
    { Rule::LoadDnaFromMenu, "Load DNA", [](In e) { return Workbench(e, 125); } },
    { Rule::ThrowOutDna, "Throw out DNA", [](In e) { return Workbench(e, 126); } },
    { Rule::LoadDnaByEnter, "Load DNA by Enter",
        [](In e) { return e.modalItem == 53 && e.slotUnderTip > 0; } },
    { Rule::TakePhoto, "Take a photo", [](In e) { return Photo(e, 131); } },
    { Rule::SizeMarkers, "Size markers", [](In e) { return Workbench(e, 123); } },
    { Rule::StartTrial, "Start trial",
        [](In e) { return e.group == 108 && e.control == 147 && !e.trialMode; } },
    { Rule::EndTrial, "End trial", [](In e) { return e.group == 108 && e.control == 147 && e.trialMode; } },
    { Rule::NewSequence, "New sequence", [](In e) { return e.group == 108 && e.item == 2; } },
    { Rule::ActivateCutter, "Activate gel cutter", [](In e) { return Workbench(e, 128); } },
    { Rule::FlipMap, "Flip", [](In e) { return Answers(e, 151); } },
    { Rule::ChangeOrigin, "Change origin", [](In e) { return Answers(e, 152); } },
    { Rule::SaveToAnswersFile, "Save to Answers file", [](In e) { return Answers(e, 154); } },
    { Rule::ShowMapInTrial, "Show map (trial)",
        [](In e) { return Answers(e, 155) && e.trialMode && !e.answerStep; } },
    { Rule::ShowMapInShowAnswers, "Show map (show answers)",
        [](In e) { return Answers(e, 155) && e.showAnswers && !e.answerStep; } },
    { Rule::HideMapInShowAnswers, "Hide map (show answers)",
        [](In e) { return Answers(e, 155) && e.showAnswers && e.answerStep; } },
    { Rule::HideMapInTrial, "Hide map (trial)",
        [](In e) { return Answers(e, 155) && e.trialMode && e.answerStep; } },
    { Rule::NextStudent, "Next student", [](In e) { return Answers(e, 155) && !e.trialMode; } },
    { Rule::SetSizeUnit, "Fragment sizes", [](In e) { return e.group == 118; } },
    { Rule::CutOutFromMenu, "Cut out fragment", [](In e) { return Workbench(e, 129); } },
    { Rule::CutOutByEnter, "Cut out by Enter", [](In e) { return e.modalItem == 53 && e.cutterReady; } },
    { Rule::RunGel, "Run the gel", [](In e) { return Workbench(e, 127); } },
    { Rule::RetrievePhoto, "Retrieve photo", [](In e) { return Photo(e, 132); } },
    { Rule::PutAwayPhoto, "Put away photo", [](In e) { return Photo(e, 133); } },
    { Rule::ThrowOutPhoto, "Throw out photo", [](In e) { return Photo(e, 134); } },
    { Rule::NewGel, "New gel", [](In e) { return Workbench(e, 130); } },
    { Rule::GeneralHelp, "General help", [](In e) { return e.control == 141; } },
} };

} // namespace

DispatchInput DispatchInputOf(const SessionState& session, int32_t modalItem) {
    DispatchInput input;
    input.group = session.event.CurrentGroup;
    input.control = session.event.EventControl;
    input.item = session.event.CurrentItem;
    input.modalItem = modalItem;
    input.answerStep = session.AnswerStep;
    input.trialMode = session.TrialMode;
    input.showAnswers = session.ShowAnswers;
    input.pipetteActive = session.bench.PipetteActive;
    input.slotUnderTip = session.bench.SlotUnderTip;
    input.cutterReady = session.bench.CutterReady;
    input.workbenchGroup = session.WorkbenchGroup;
    input.fileGroup = session.FileGroup;
    return input;
}

std::span<const DispatchRule> DispatchRules() {
    return kRules;
}

Rule MatchRule(const DispatchInput& input) {
    for (const auto& rule : kRules)
        if (rule.matches(input)) return rule.rule;
    return Rule::None;
}

} // namespace bandex
