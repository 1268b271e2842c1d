/*
 * Reads the instructor's exercise parameters into the session at start-up and shows or hides the
 * menus that depend on them: the File, trial and workbench menus, and whether the sizes window is
 * offered.
 */
#include "controller/setup/parameters.h"

#include "controller/common/indexed_number.h"
#include "controller/common/session.h"
#include "core/numbers/parameters.h"
#include "core/session/session_state.h"
#include "core/sizes/sizes_offered.h"
#include "facade/facade.h"

namespace bandex {

void ReadParametersAtStart() {
    auto& session = Session();
    // These defaults are set before the loop so that an applied parameter can still turn them off.
    session.TutorialAllowed = true;
    session.TrialAllowed = true;
    session.FileGroup = menu::kFileMenu;
    HideMenu(menu::kSecondFileMenu);

    for (int32_t i = parameter::kSequenceLength; i <= parameter::kNoTrial; ++i) {
        ApplyParameter(session, i, ReadIndexedNumber(parameter::kGroup, i, kShortKind));
        // The trial menu is checked only after the last parameter is applied, once TrialAllowed
        // has its final value.
        if (i == parameter::kNoTrial && !session.TrialAllowed) HideMenu(menu::kTrialMenu);
    }

    // The workbench menus are arranged after the loop, from the group the session holds then.
    HideMenu(menu::OtherWorkbenchMenu(session.WorkbenchGroup));
    ShowMenu(session.WorkbenchGroup);
    HideMenuItem(menu::kNewSequence);

    // Where the instructor allows it, the longer File menu (New exercise,
    // Open..., Save As...) takes the place of the short one.
    if (ReadIndexedNumber(parameter::kGroup, parameter::kStudentsMaySave, kShortKind) == 1) {
        session.FileGroup = menu::kSecondFileMenu;
        HideMenu(menu::kFileMenu);
        ShowMenu(menu::kSecondFileMenu);
    } else {
        ShowMenu(menu::kFileMenu);
    }
    GetIndexedString(parameter::kGroup, parameter::kSizesWindowOffered);
    // GetIndexedString leaves the string in the shared text buffer, which this line reads, so the
    // two must stay in this order.
    session.SizesWindowOffered = SizesWindowOfferedBy(Shared().TextBuffer);
}

} // namespace bandex
