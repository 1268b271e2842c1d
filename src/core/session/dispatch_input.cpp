/*
 * Copies the current event, the session's modes and the gel's pipette and cutter into a
 * DispatchInput, and tells whether the open map belongs to teacher mode.
 */
#include "core/session/dispatch_input.h"

namespace bandex {

DispatchInput DispatchInputOf(const SessionState& session, const GelState& gel, int32_t modalItem) {
    DispatchInput input;
    input.kind = session.event.Kind;
    input.group = session.event.CurrentGroup;
    input.control = session.event.EventControl;
    input.item = session.event.CurrentItem;
    input.modalItem = modalItem;
    input.answerStep = session.AnswerStep;
    input.trialMode = session.TrialMode;
    input.showAnswers = session.ShowAnswers;
    input.mapMenusReady = session.MapMenusReady;
    input.pipetteActive = gel.pipette.active;
    input.slotUnderTip = gel.pipette.slotUnderTip;
    input.cutterReady = gel.cutter.ready;
    input.workbenchGroup = session.WorkbenchGroup;
    input.fileGroup = session.FileGroup;
    return input;
}

// True only once teacher mode's menus are arranged and no answer step, trial or show-answers mode
// is on.
bool MapOfTeacherMode(const DispatchInput& input) {
    return input.mapMenusReady && !input.answerStep && !input.trialMode && !input.showAnswers;
}

} // namespace bandex
