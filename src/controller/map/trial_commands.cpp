// Trial mode and the Answers menu: practising on trial sequences whose true
// map may be shown, and showing the student's own map where the instructor
// allows it.

#include "controller/map/trial_commands.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/program_end.h"
#include "controller/common/session.h"
#include "controller/map/map_state.h"
#include "controller/workbench/new_session_bench.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"

namespace bandex {
namespace {

// Asks before work that is not saved is lost; true to go on.
bool ConfirmedIfUnsaved(int32_t confirmation) {
    if (!Session().UnsavedWork) return true;
    RunDialog({ .window = confirmation });
    return Dialog().DialogConfirmed == 1;
}

void NewTrialSequence() {
    GenerateMolecule();
    CurrentMap().settings.mirror = 1;
}

} // namespace

void ArrangeAnswersMenu() {
    auto& session = Session();
    ShowMenu(menu::kAnswersMenu);
    if (!session.AnswersSeparatorHidden) {
        SetMenuItem({ .group = menu::kAnswersMenu,
            .item = menu::kAnswersSeparatorPosition,
            .attribute = menu::MenuAttribute::ShownWithCaption,
            .value = menu::kItemHidden });
        session.AnswersSeparatorHidden = true;
    }
    EnterStage(Stage::TrialStarted);
}

void StartTrial() {
    if (!ConfirmedIfUnsaved(window::kConfirmTrial)) return;
    StartBenchAfresh();
    Session().TrialMode = true;
    ArrangeAnswersMenu();
    RunDialog({ .window = window::kNewSequenceNotice });
    NewTrialSequence();
}

void NewSequence() {
    if (!ConfirmedIfUnsaved(window::kConfirmNewTrial)) return;
    StartBenchAfresh();
    NewTrialSequence();
}

void EndTrial() {
    auto& session = Session();
    if (!ConfirmedIfUnsaved(window::kConfirmEndTrial)) return;
    if (session.StudentNumber == 0) {
        Quit();
        return;
    }
    // Nothing of the trial (its photographs, its samples) is left to mix with
    // the student's own molecule.
    StartBenchAfresh();
    session.TrialMode = false;
    EnterStage(Stage::TrialEnded);
    RunDialog({ .window = window::kTrialEndedUnknownNext });
    GenerateMolecule();
    CurrentMap().settings.mirror = 1;
}

} // namespace bandex
