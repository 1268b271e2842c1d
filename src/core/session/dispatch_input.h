#pragma once

// What the dispatcher looks at to choose the command an event runs: the
// event (its kind, the menu or window and the control it came from) and the
// session's modes and the gel's pipette and cutter, as plain values. The
// commands themselves, and which event runs each, are the dispatch room's
// table (controller/dispatch/commands.*).

#include "core/bench/gel_state.h"
#include "core/session/session_state.h"

#include <cstdint>

namespace bandex {

// What the rows look at.
struct DispatchInput {
    EventKind kind = EventKind::Command;
    int32_t group = 0; // CurrentGroup: the menu group, or the window the control lies in
    int32_t control = 0; // EventControl
    int32_t item = 0; // CurrentItem
    int32_t modalItem = 0; // ModalItem
    bool answerStep = false;
    bool trialMode = false;
    bool showAnswers = false;
    bool mapMenusReady = false; // teacher mode's menus are arranged
    bool pipetteActive = false; // the gel's
    int32_t slotUnderTip = 0; // the gel's
    bool cutterReady = false; // the gel's
    // Enter on the bench neither loads nor cuts while a photograph is shown:
    // the workbench's commands wait until it is put away.
    bool photoShown = false;
    int32_t workbenchGroup = menu::kWorkbenchMenu;
    int32_t fileGroup = menu::kFileMenu;
};

// The event and modes of the session, and what the gel on the bench says
// about its pipette and cutter.
DispatchInput DispatchInputOf(const SessionState& session, const GelState& gel, int32_t modalItem);

// The map window shows teacher mode's map (not a trial's or the student's
// own): closing it goes on to the next student.
bool MapOfTeacherMode(const DispatchInput& input);

} // namespace bandex
