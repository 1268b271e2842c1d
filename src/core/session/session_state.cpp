#include "core/session/session_state.h"

#include "core/numbers/parameters.h"

namespace bandex {

void ApplyParameter(SessionState& session, int32_t i, int32_t v) {
    switch (i) {
    case parameter::kNoFragments:
        session.NoFragments = v == 1;
        session.WorkbenchGroup
            = session.NoFragments ? menu::kWorkbenchMenuWithoutCutter : menu::kWorkbenchMenu;
        break;
    case parameter::kFullGelsOnly:
        session.FullGelsOnly = v == 1;
        break;
    case parameter::kShowAnswers:
        session.ShowAnswers = v == 1;
        break;
    case parameter::kNoTutorial:
        if (v == 1) session.TutorialAllowed = false;
        break;
    case parameter::kNoTrial:
        if (v == 1) session.TrialAllowed = false;
        break;
    default:
        // Parameters 1 to 4 shape the molecule and the run: their users read
        // them afresh from the set-up values each time.
        break;
    }
}

} // namespace bandex
