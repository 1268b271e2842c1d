#include "core/session/session_state.h"

#include "core/bench/molecule_generation.h"

#include <algorithm>

namespace bandex {

void ApplyParameter(SessionState& session, int32_t i, int32_t v) {
    switch (i) {
    case 1:
        // The length molecules are built from: kept to the range generation
        // uses, so a hand-edited value cannot overflow the product.
        session.SequenceLengthBase = std::clamp(v, 0, kMaxLengthKb) * 1000;
        break;
    case 2:
        session.MinSiteSpacing = v;
        break;
    case 3:
        session.CircularPercent = v;
        break;
    case 4:
        session.RunVariability = v;
        break;
    case 5:
        session.NoFragments = v == 1;
        break;
    case 6:
        session.FullGelsOnly = v == 1;
        break;
    case 7:
        session.ShowAnswers = v == 1;
        break;
    case 8:
        if (v == 1) session.TutorialAllowed = false;
        break;
    case 9:
        if (v == 1) session.TrialAllowed = false;
        break;
    default:
        break;
    }
    if (i == 5)
        session.WorkbenchGroup
            = session.NoFragments ? menu::kWorkbenchMenuWithoutCutter : menu::kWorkbenchMenu;
}

} // namespace bandex
