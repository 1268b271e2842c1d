/*
 * Sets the session's defaults first, so the nine parameters are applied on top of them, then
 * arranges the menus from the values they leave.
 */
#include "controller/parameters.h"

#include "controller/indexed_number.h"
#include "controller/session.h"
#include "core/session/session_state.h"
#include "facade/facade.h"

namespace bandex {

void ReadParametersAtStart() {
    auto& session = Session();
    session.TutorialAllowed = true;
    session.TrialAllowed = true;
    session.FileGroup = kEventCodes.fileMenu;
    SetMenuItem(kEventCodes.secondFileMenu, -2, 0, 0);

    // Parameters 1 to 9 are applied in turn; TrialAllowed is checked only after the ninth, when
    // all of them are in.
    for (int32_t i = 1; i <= 9; ++i) {
        ApplyParameter(session, i, ReadIndexedNumber(kEventCodes.parameterGroup, i, kShortKind));
        if (i == 9 && !session.TrialAllowed) SetMenuItem(kEventCodes.trialMenu, -2, 0, 0);
    }

    SetMenuItem(211 - session.WorkbenchGroup, -2, 0, 0);
    SetMenuItem(session.WorkbenchGroup, -1, 0, 0);
    SetMenuItem(0, kEventCodes.newSequence, 12, -1);
}

} // namespace bandex
