#include "core/session/dispatch_rules.h"

#include <functional>
#include <gtest/gtest.h>

namespace bandex {
namespace {

DispatchInput Menu(int32_t group, int32_t control, int32_t item = 0) {
    DispatchInput input;
    input.group = group;
    input.control = control;
    input.modalItem = control;
    input.item = item;
    return input;
}

DispatchInput Modal(int32_t modalItem) {
    DispatchInput input;
    input.modalItem = modalItem;
    return input;
}

template <typename Fn> DispatchInput With(DispatchInput input, Fn change) {
    change(input);
    return input;
}

struct Neighbour {
    const char* what;
    std::function<void(DispatchInput&)> change;
};

struct RuleCase {
    Rule rule;
    DispatchInput fires;
    std::vector<Neighbour> neighbours; // none of these may reach the rule
};

const Neighbour kOtherControl { "control + 1", [](DispatchInput& e) { ++e.control, ++e.modalItem; } };
const Neighbour kOtherGroup { "group 0", [](DispatchInput& e) { e.group = 0; } };
const Neighbour kOtherWorkbench { "the other Workbench menu",
    [](DispatchInput& e) { e.group = 211 - e.group; } };
const Neighbour kAnswerStep { "answer step", [](DispatchInput& e) { e.answerStep = !e.answerStep; } };
const Neighbour kTrial { "trial mode", [](DispatchInput& e) { e.trialMode = !e.trialMode; } };
const Neighbour kShowAnswers { "show answers", [](DispatchInput& e) { e.showAnswers = !e.showAnswers; } };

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
    auto wb = [](int32_t control) { return Menu(105, control); };
    return {
        { Rule::TeacherAnswersStep, step(Modal(0)), { kTrial, kShowAnswers, kAnswerStep } },
        { Rule::About, Menu(109, -101, 1), { kOtherControl } },
        { Rule::Exit, Menu(102, -106, 2), { kOtherControl, kOtherGroup } },
        { Rule::PipettePickUp, With(Modal(77), [](auto& e) { e.pipetteActive = true; }),
            { kOtherControl, { "no pipette", [](auto& e) { e.pipetteActive = false; } } } },
        { Rule::RulerDrag, Modal(78), { kOtherControl } },
        { Rule::CutterDrag, Modal(48), { kOtherControl } },
        { Rule::GelInfo, Menu(102, 164, 1), { kOtherControl, kOtherGroup } },
        { Rule::NewExercise, Menu(102, 161), { kOtherControl, kOtherGroup } },
        { Rule::SaveAs, Menu(102, 163), { kOtherControl, kOtherGroup } },
        { Rule::OpenWorkFile, Menu(102, 162), { kOtherControl, kOtherGroup } },
        { Rule::PourGel, wb(121), { kOtherGroup, kOtherWorkbench } },
        { Rule::CutDna, wb(122), { kOtherControl, kOtherGroup, kOtherWorkbench } },
        { Rule::PickGelSlotNotice, wb(124), { kOtherControl, kOtherGroup } },
        { Rule::LoadDnaFromMenu, wb(125), { kOtherControl, kOtherGroup } },
        { Rule::ThrowOutDna, wb(126), { kOtherControl, kOtherGroup } },
        { Rule::LoadDnaByEnter, With(Modal(53), [](auto& e) { e.slotUnderTip = 3; }),
            { { "no slot", [](auto& e) { e.slotUnderTip = 0; } }, kOtherControl } },
        { Rule::TakePhoto, Menu(107, 131), { kOtherControl, kOtherGroup } },
        { Rule::SizeMarkers, wb(123), { kOtherControl, kOtherGroup } },
        { Rule::StartTrial, Menu(108, 147, 1), { kTrial, kOtherGroup } },
        { Rule::EndTrial, trial(Menu(108, 147, 1)), { kTrial, kOtherGroup } },
        { Rule::NewSequence, Menu(108, 191, 2), { { "item 1", [](auto& e) { e.item = 1; } }, kOtherGroup } },
        { Rule::ActivateCutter, wb(128), { kOtherControl, kOtherGroup } },
        { Rule::FlipMap, Menu(117, 151, 1), { kOtherControl, kOtherGroup } },
        { Rule::ChangeOrigin, Menu(117, 152, 2), { kOtherControl, kOtherGroup } },
        { Rule::SaveToAnswersFile, Menu(117, 154, 5), { kOtherControl, kOtherGroup } },
        { Rule::ShowMapInTrial, trial(Menu(117, 155, 7)), { kAnswerStep, kOtherGroup } },
        { Rule::ShowMapInShowAnswers, shown(Menu(117, 155, 7)), { kAnswerStep, kOtherGroup } },
        { Rule::HideMapInShowAnswers, step(shown(Menu(117, 155, 7))), { kAnswerStep, kShowAnswers } },
        { Rule::HideMapInTrial, step(trial(Menu(117, 155, 7))), { kAnswerStep, kTrial } },
        { Rule::NextStudent, Menu(117, 155, 7), { kTrial, kOtherGroup, kOtherControl } },
        { Rule::SetSizeUnit, Menu(118, 0, 2), { kOtherGroup } },
        { Rule::CutOutFromMenu, wb(129), { kOtherControl, kOtherGroup } },
        { Rule::CutOutByEnter, With(Modal(53), [](auto& e) { e.cutterReady = true; }),
            { { "cutter not ready", [](auto& e) { e.cutterReady = false; } } } },
        { Rule::RunGel, wb(127), { kOtherControl, kOtherGroup, kOtherWorkbench } },
        { Rule::RetrievePhoto, Menu(107, 132), { kOtherControl, kOtherGroup } },
        { Rule::PutAwayPhoto, Menu(107, 133), { kOtherControl, kOtherGroup } },
        { Rule::ThrowOutPhoto, Menu(107, 134), { kOtherControl, kOtherGroup } },
        { Rule::NewGel, wb(130), { kOtherControl, kOtherGroup } },
        { Rule::GeneralHelp, Menu(109, 141, 3), { kOtherControl } },
    };
}

TEST(DispatchRules, EveryRuleFiresForItsEventAndNotForItsNeighbours) {
    auto cases = Cases();
    ASSERT_EQ(cases.size(), DispatchRules().size()) << "every rule needs a case";
    for (const auto& c : cases) {
        EXPECT_EQ(MatchRule(c.fires), c.rule) << "rule " << static_cast<int>(c.rule);
        for (const auto& neighbour : c.neighbours)
            EXPECT_NE(MatchRule(With(c.fires, neighbour.change)), c.rule)
                << "rule " << static_cast<int>(c.rule) << " with " << neighbour.what;
    }
}

TEST(DispatchRules, RulesAreTriedInOrder) {
    // Teacher mode's step wins over any menu command.
    DispatchInput about = Menu(109, -101, 1);
    about.answerStep = true;
    EXPECT_EQ(MatchRule(about), Rule::TeacherAnswersStep);
    // Next student only once neither trial nor show-answers rule took item 155.
    DispatchInput trialShown = Menu(117, 155, 7);
    trialShown.trialMode = trialShown.showAnswers = true;
    EXPECT_EQ(MatchRule(trialShown), Rule::ShowMapInTrial);
    // Enter with both a slot and a ready cutter loads the DNA.
    DispatchInput enter = Modal(53);
    enter.slotUnderTip = 1;
    enter.cutterReady = true;
    EXPECT_EQ(MatchRule(enter), Rule::LoadDnaByEnter);
    // The rule numbers are the table's positions.
    int position = 1;
    for (const auto& rule : DispatchRules()) EXPECT_EQ(static_cast<int>(rule.rule), position++);
}

TEST(DispatchRules, EventsNoRuleKnows) {
    EXPECT_EQ(MatchRule(Modal(77)), Rule::None); // a click on the gel with no pipette out
    EXPECT_EQ(MatchRule(Modal(53)), Rule::None); // Enter with nothing to do
    EXPECT_EQ(MatchRule(Menu(117, 153, 3)), Rule::None); // the Fragment sizes parent item
    EXPECT_EQ(MatchRule(Menu(106, 128)), Rule::None); // cutter items in the menu not in use
}

} // namespace
} // namespace bandex
