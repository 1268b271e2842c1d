/*
 * Writes each stage's next-step sentence and keeps what the line remembers between stages.
 * ShowNextStepHint tracks the last bench stage, FactsNow gathers session and gel facts, and
 * HintTextIndex uses them to pick the row's text, where 0 means no sentence. The text reaches the
 * status line only through the shared text buffer, which is borrowed and then handed back.
 */
#include "controller/bench/next_step_hint.h"

#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "core/bench/gel_stage.h"
#include "core/session/next_step_hints.h"
#include "facade/facade.h"

#include <string>

namespace bandex {
namespace {

HintFacts FactsNow() {
    const SessionState& session = Session();
    HintFacts facts;
    facts.cutterInUse = !session.NoFragments;
    facts.sizesOffered = session.SizesWindowOffered;
    facts.fullGelsOnly = session.FullGelsOnly;
    facts.trackEmpty = AnyTrackEmpty(CurrentGel());
    facts.anyTrackLoaded = AnyTrackLoaded(CurrentGel());
    facts.trial = session.TrialMode;
    facts.teacher = CurrentNextStepLine().teacherMode;
    return facts;
}

} // namespace

NextStepLineState& CurrentNextStepLine() {
    static NextStepLineState state;
    return state;
}

void ShowNextStepHint(Stage stage) {
    NextStepLineState& line = CurrentNextStepLine();
    // Set before the facts are gathered, so this stage's own sentence already counts as teacher
    // mode.
    if (stage == Stage::TeacherMode) line.teacherMode = true;
    const StageHint& row = HintOf(stage);
    if (row.benchAgain) {
        if (!line.benchStage) return;
        stage = *line.benchStage;
    } else if (!row.overlay) {
        // Overlay stages are not remembered, so a later benchAgain row skips past them to the
        // bench stage.
        line.benchStage = stage;
    }
    const HintFacts facts = FactsNow();
    const int32_t text = HintTextIndex(HintOf(stage), facts);
    if (text == 0) return;
    // The line is set through the text buffer; what the caller had there stays.
    std::string kept = std::move(Shared().TextBuffer);
    Shared().TextBuffer = NextStepLine(text, facts);
    SetStatusLine();
    Shared().TextBuffer = std::move(kept);
}

} // namespace bandex
