/*
 * Checks MatchRule, which maps a DispatchInput to a Rule by trying DispatchRules in order. Each
 * rule gets one event that must reach it, plus neighbouring events, each differing in one field,
 * that must not. Further tests pin down which rule wins when several could match, which events
 * match nothing, and how DispatchInputOf assembles the input. The input comes from the session's
 * event and modes and from the pipette and cutter of the gel on the bench.
 */
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"
#include "core/session/dispatch_rules.h"

#include <functional>
#include <gtest/gtest.h>

namespace bandex {
namespace {

// Copies control into modalItem as well, so rules that look at the modal item see the same control
// as those that look at the menu control.
DispatchInput Menu(int32_t group, int32_t control, int32_t item = 0) {
    DispatchInput input;
    input.group = group;
    input.control = control;
    input.modalItem = control;
    input.item = item;
    return input;
}

// Only modalItem is set; group, control, item and every flag keep the defaults of DispatchInput.
DispatchInput Modal(int32_t modalItem) {
    DispatchInput input;
    input.modalItem = modalItem;
    return input;
}

// Takes the input by value and changes the copy, so a case's firing event stays intact for each
// neighbour tried after it.
template <typename Fn> DispatchInput With(DispatchInput input, Fn change) {
    change(input);
    return input;
}

// A label for the failure message and the one change that makes an event a near miss.
struct Neighbour {
    const char* what;
    std::function<void(DispatchInput&)> change;
};

// The rule expected, the event that must reach it, and the near misses that must not.
struct RuleCase {
    Rule rule;
    DispatchInput fires;
    std::vector<Neighbour> neighbours; // none of these may reach the rule
};

// Both fields move together because Menu keeps control and modalItem equal.
const Neighbour kOtherControl { "control + 1", [](DispatchInput& e) { ++e.control, ++e.modalItem; } };
const Neighbour kOtherGroup { "group 0", [](DispatchInput& e) { e.group = 0; } };
// Subtracting the group from 211 moves to the other Workbench menu group, as the label says.
const Neighbour kOtherWorkbench { "the other Workbench menu",
    [](DispatchInput& e) { e.group = 211 - e.group; } };
// Each of these three flips one mode flag, so one neighbour covers both the on and off cases.
const Neighbour kAnswerStep { "answer step", [](DispatchInput& e) { e.answerStep = !e.answerStep; } };
const Neighbour kTrial { "trial mode", [](DispatchInput& e) { e.trialMode = !e.trialMode; } };
const Neighbour kShowAnswers { "show answers", [](DispatchInput& e) { e.showAnswers = !e.showAnswers; } };

// One case per rule. The helper lambdas switch on trial mode, show-answers or the answer step, and
// wb builds a command in the Workbench menu that has the cutter.
std::vector<RuleCase> Cases() {
    auto trial = [](DispatchInput e) {
        e.trialMode = true;
        return e;
    };
    auto shown = [](DispatchInput e) {
        e.showAnswers = true;
        return e;
    };
    auto step = [](DispatchInput e) {
        e.answerStep = true;
        return e;
    };
    auto wb = [](int32_t control) { return Menu(menu::kWorkbenchMenu, control); };
    // Several cases share an event and differ only in flags. StartTrial and EndTrial share the
    // item and trial mode picks between them. The four map rules on Next student are told apart by
    // trial, show-answers and the answer step. Next student itself fires only with no mode set.
    return {
        { Rule::TeacherAnswersStep, step(Modal(0)), { kTrial, kShowAnswers, kAnswerStep } },
        { Rule::About, Menu(menu::kHelpMenu, menu::kAbout, 1), { kOtherControl } },
        { Rule::Exit, Menu(menu::kFileMenu, menu::kExit, 2), { kOtherControl, kOtherGroup } },
        { Rule::PipettePickUp,
            With(Modal(control::main_window::kBenchPicture), [](auto& e) { e.pipetteActive = true; }),
            { kOtherControl, { "no pipette", [](auto& e) { e.pipetteActive = false; } } } },
        { Rule::RulerDrag, Modal(control::photograph::kRuler), { kOtherControl } },
        { Rule::CutterDrag, Modal(control::main_window::kCutter), { kOtherControl } },
        { Rule::GelInfo, Menu(menu::kFileMenu, menu::kGelInfo, 1), { kOtherControl, kOtherGroup } },
        { Rule::NewExercise, Menu(menu::kFileMenu, menu::kNewExercise), { kOtherControl, kOtherGroup } },
        { Rule::SaveAs, Menu(menu::kFileMenu, menu::kSaveAs), { kOtherControl, kOtherGroup } },
        { Rule::OpenWorkFile, Menu(menu::kFileMenu, menu::kOpenWorkFile), { kOtherControl, kOtherGroup } },
        { Rule::PourGel, wb(menu::kPourGel), { kOtherGroup, kOtherWorkbench } },
        { Rule::CutDna, wb(menu::kCutDna), { kOtherControl, kOtherGroup, kOtherWorkbench } },
        { Rule::PickGelSlotNotice, wb(menu::kPickGelSlot), { kOtherControl, kOtherGroup } },
        { Rule::LoadDnaFromMenu, wb(menu::kLoadDna), { kOtherControl, kOtherGroup } },
        { Rule::ThrowOutDna, wb(menu::kThrowOutDna), { kOtherControl, kOtherGroup } },
        { Rule::LoadDnaByEnter,
            With(Modal(control::main_window::kHiddenOk), [](auto& e) { e.slotUnderTip = 3; }),
            { { "no slot", [](auto& e) { e.slotUnderTip = 0; } }, kOtherControl } },
        { Rule::TakePhoto, Menu(menu::kPhotoMenu, menu::kTakePhoto), { kOtherControl, kOtherGroup } },
        { Rule::SizeMarkers, wb(menu::kSizeMarkers), { kOtherControl, kOtherGroup } },
        { Rule::StartTrial, Menu(menu::kTrialMenu, menu::kStartTrial, 1), { kTrial, kOtherGroup } },
        { Rule::EndTrial, trial(Menu(menu::kTrialMenu, menu::kStartTrial, 1)), { kTrial, kOtherGroup } },
        { Rule::NewSequence, Menu(menu::kTrialMenu, menu::kNewSequence, 2),
            { { "item 1", [](auto& e) { e.item = 1; } }, kOtherGroup } },
        { Rule::ActivateCutter, wb(menu::kActivateCutter), { kOtherControl, kOtherGroup } },
        { Rule::FlipMap, Menu(menu::kAnswersMenu, menu::kFlip, 1), { kOtherControl, kOtherGroup } },
        { Rule::ChangeOrigin, Menu(menu::kAnswersMenu, menu::kChangeOrigin, 2),
            { kOtherControl, kOtherGroup } },
        { Rule::SaveToAnswersFile, Menu(menu::kAnswersMenu, menu::kSaveToAnswers, 5),
            { kOtherControl, kOtherGroup } },
        { Rule::ShowMapInTrial, trial(Menu(menu::kAnswersMenu, menu::kNextStudent, 7)),
            { kAnswerStep, kOtherGroup } },
        { Rule::ShowMapInShowAnswers, shown(Menu(menu::kAnswersMenu, menu::kNextStudent, 7)),
            { kAnswerStep, kOtherGroup } },
        { Rule::HideMapInShowAnswers, step(shown(Menu(menu::kAnswersMenu, menu::kNextStudent, 7))),
            { kAnswerStep, kShowAnswers } },
        { Rule::HideMapInTrial, step(trial(Menu(menu::kAnswersMenu, menu::kNextStudent, 7))),
            { kAnswerStep, kTrial } },
        { Rule::NextStudent, Menu(menu::kAnswersMenu, menu::kNextStudent, 7),
            { kTrial, kOtherGroup, kOtherControl } },
        { Rule::SetSizeUnit, Menu(menu::kFragmentSizesMenu, 0, 2), { kOtherGroup } },
        { Rule::CutOutFromMenu, wb(menu::kCutOutFragment), { kOtherControl, kOtherGroup } },
        { Rule::CutOutByEnter,
            With(Modal(control::main_window::kHiddenOk), [](auto& e) { e.cutterReady = true; }),
            { { "cutter not ready", [](auto& e) { e.cutterReady = false; } } } },
        { Rule::RunGel, wb(menu::kRunGel), { kOtherControl, kOtherGroup, kOtherWorkbench } },
        { Rule::RetrievePhoto, Menu(menu::kPhotoMenu, menu::kRetrievePhoto), { kOtherControl, kOtherGroup } },
        { Rule::PutAwayPhoto, Menu(menu::kPhotoMenu, menu::kPutAwayPhoto), { kOtherControl, kOtherGroup } },
        { Rule::ThrowOutPhoto, Menu(menu::kPhotoMenu, menu::kThrowOutPhoto), { kOtherControl, kOtherGroup } },
        { Rule::NewGel, wb(menu::kNewGel), { kOtherControl, kOtherGroup } },
        { Rule::GeneralHelp, Menu(menu::kHelpMenu, menu::kGeneralHelp, 3), { kOtherControl } },
        { Rule::SizesWindow, Menu(window::kPhotograph, control::photograph::kSizes),
            { kOtherControl, kOtherGroup } },
        { Rule::ZoomIn, Menu(menu::kViewMenu, menu::kZoomIn, 1), { kOtherControl, kOtherGroup } },
        { Rule::ZoomOut, Menu(menu::kViewMenu, menu::kZoomOut, 2), { kOtherControl, kOtherGroup } },
        { Rule::ActualSize, Menu(menu::kViewMenu, menu::kActualSize, 3), { kOtherGroup } },
    };
}

// Matching the case count to the size of the rule table keeps a new rule from going untested.
TEST(DispatchRules, EveryRuleFiresForItsEventAndNotForItsNeighbours) {
    auto cases = Cases();
    ASSERT_EQ(cases.size(), DispatchRules().size()) << "every rule needs a case";
    for (const auto& c : cases) {
        // The firing event must give exactly this rule; a neighbour may give another rule or None,
        // just not this one.
        EXPECT_EQ(MatchRule(c.fires), c.rule) << "rule " << static_cast<int>(c.rule);
        for (const auto& neighbour : c.neighbours)
            EXPECT_NE(MatchRule(With(c.fires, neighbour.change)), c.rule)
                << "rule " << static_cast<int>(c.rule) << " with " << neighbour.what;
    }
}

// Teacher mode's answer step wins over most menu commands, but Exit and the three View zoom items
// are matched ahead of it.
TEST(DispatchRules, RulesAreTriedInOrder) {
    // Teacher mode's step wins over any menu command.
    DispatchInput about = Menu(menu::kHelpMenu, menu::kAbout, 1);
    about.answerStep = true;
    EXPECT_EQ(MatchRule(about), Rule::TeacherAnswersStep);
    // Except Exit: teacher mode can always be left.
    DispatchInput exit = Menu(menu::kFileMenu, menu::kExit, 2);
    exit.answerStep = true;
    EXPECT_EQ(MatchRule(exit), Rule::Exit);
    // And the zoom: the teacher may make the map larger without moving on.
    for (int32_t item : { menu::kZoomIn, menu::kZoomOut, menu::kActualSize }) {
        DispatchInput zoom = Menu(menu::kViewMenu, item);
        zoom.answerStep = true;
        EXPECT_NE(MatchRule(zoom), Rule::TeacherAnswersStep) << item;
        EXPECT_NE(MatchRule(zoom), Rule::None) << item;
    }
    // Next student only once neither trial nor show-answers rule took item 155.
    DispatchInput trialShown = Menu(menu::kAnswersMenu, menu::kNextStudent, 7);
    // With trial and show-answers both on, the trial rule is tried first and takes the event.
    trialShown.trialMode = trialShown.showAnswers = true;
    EXPECT_EQ(MatchRule(trialShown), Rule::ShowMapInTrial);
    // Enter with both a slot and a ready cutter loads the DNA.
    DispatchInput enter = Modal(control::main_window::kHiddenOk);
    enter.slotUnderTip = 1;
    enter.cutterReady = true;
    EXPECT_EQ(MatchRule(enter), Rule::LoadDnaByEnter);
    // The rule numbers are the table's positions.
    int position = 1;
    for (const auto& rule : DispatchRules()) EXPECT_EQ(static_cast<int>(rule.rule), position++);
}

// Both cutter controls start a drag, while presses on either hole template must match nothing.
TEST(DispatchRules, APressOnEitherCutterDragsIt) {
    namespace bench = control::main_window;
    for (int32_t cutter : { bench::kCutter, bench::kShortCutter })
        EXPECT_EQ(MatchRule(Modal(cutter)), Rule::CutterDrag) << cutter;
    for (int32_t hole : { bench::kHoleTemplate, bench::kShortHoleTemplate })
        EXPECT_EQ(MatchRule(Modal(hole)), Rule::None) << "the hole templates take no presses";
}

// Each of these events lacks the one condition a rule needs, so MatchRule must return None.
TEST(DispatchRules, EventsNoRuleKnows) {
    EXPECT_EQ(MatchRule(Modal(control::main_window::kBenchPicture)),
        Rule::None); // a click on the gel with no pipette out
    EXPECT_EQ(MatchRule(Modal(control::main_window::kHiddenOk)), Rule::None); // Enter with nothing to do
    EXPECT_EQ(MatchRule(Menu(menu::kAnswersMenu, menu::kFragmentSizes, 3)),
        Rule::None); // the Fragment sizes parent item
    EXPECT_EQ(MatchRule(Menu(menu::kWorkbenchMenuWithoutCutter, menu::kActivateCutter)),
        Rule::None); // cutter items in the menu not in use
}

// The event and the modes come from the session; the pipette and the
// cutter the Enter and pick-up rules look at come from the gel on the bench.
TEST(DispatchRules, TheInputReadsTheSessionAndTheGel) {
    // The menu event and modes come from session, the pipette and cutter from gel, and the modal
    // item is passed on its own.
    SessionState session;
    session.event.CurrentGroup = menu::kPhotoMenu;
    session.event.EventControl = menu::kTakePhoto;
    session.event.CurrentItem = 1;
    session.TrialMode = true;
    session.WorkbenchGroup = menu::kWorkbenchMenuWithoutCutter;
    GelState gel;
    gel.pipette.active = true;
    gel.pipette.slotUnderTip = 3;
    gel.cutter.ready = true;
    const DispatchInput input = DispatchInputOf(session, gel, control::main_window::kHiddenOk);
    EXPECT_EQ(input.group, menu::kPhotoMenu);
    EXPECT_EQ(input.control, menu::kTakePhoto);
    EXPECT_EQ(input.item, 1);
    EXPECT_EQ(input.modalItem, control::main_window::kHiddenOk);
    EXPECT_TRUE(input.trialMode);
    EXPECT_EQ(input.workbenchGroup, menu::kWorkbenchMenuWithoutCutter);
    EXPECT_TRUE(input.pipetteActive);
    EXPECT_EQ(input.slotUnderTip, 3);
    EXPECT_TRUE(input.cutterReady);
    // A default session with this gel still loads DNA on Enter, because the pipette's slot under
    // the tip is 3.
    EXPECT_EQ(MatchRule(DispatchInputOf(SessionState {}, gel, control::main_window::kHiddenOk)),
        Rule::LoadDnaByEnter);
    // Slot 0 means no slot under the tip, so Enter falls through to cutting out with the ready
    // cutter.
    gel.pipette.slotUnderTip = 0;
    EXPECT_EQ(MatchRule(DispatchInputOf(SessionState {}, gel, control::main_window::kHiddenOk)),
        Rule::CutOutByEnter);
}

} // namespace
} // namespace bandex
