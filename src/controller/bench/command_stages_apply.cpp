// Applies a stage of the command table to the main window's menus.

#include "controller/bench/command_stages_apply.h"

#include "controller/bench/current_gel.h"
#include "controller/bench/next_step_hint.h"
#include "controller/common/session.h"
#include "core/bench/gel_stage.h"
#include "core/numbers/menus.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"

namespace bandex {
namespace {

using enum MenuTarget;
using enum MenuChangeKind;

// Each condition is checked against the session and the current gel at the moment of the call. The
// final false only covers values outside the enum.
bool Holds(StageCondition condition) {
    const SessionState& session = Session();
    const GelState& gel = CurrentGel();
    switch (condition) {
    case StageCondition::Always:
        return true;
    case StageCondition::TrackEmpty:
        return AnyTrackEmpty(gel);
    case StageCondition::RunAllowed:
        return RunGelAllowed(gel, session.FullGelsOnly);
    case StageCondition::AnyLoadedNotFullGels:
        return !session.FullGelsOnly && AnyTrackLoaded(gel);
    case StageCondition::MayPhotograph:
        return RunUnphotographed(gel);
    case StageCondition::NotShowAnswers:
        return !session.ShowAnswers;
    }
    return false;
}

// Only positions 1..count are set; position 0 is used elsewhere for a menu as a whole.
void SetPositions(int32_t group, int32_t count, bool on) {
    // Positions a shorter menu lacks are skipped by SetMenuItem.
    for (int32_t position = 1; position <= count; ++position) EnableMenuPosition(group, position, on);
}

// The first switch handles targets that cover a range of positions or a whole menu, and returns.
// Only Item falls through to the second switch, which is chosen by kind. `on` is true only for
// Enable.
void Apply(const MenuChange& change) {
    const int32_t workbench = Session().WorkbenchGroup;
    const bool on = change.kind == Enable;
    switch (change.target) {
    case WorkbenchPositions:
        SetPositions(workbench, menu::kWorkbenchItemCount, on);
        return;
    case FileItems:
        SetPositions(menu::kFileMenu, menu::kFileItemCount, on);
        // Both file menus get the same setting.
        SetPositions(menu::kSecondFileMenu, menu::kFileItemCount, on);
        return;
    case PhotoItems:
        SetPositions(menu::kPhotoMenu, menu::kPhotoItemCount, on);
        return;
    case AnswersItems:
        // For this target, change.number is how many positions to set, not an item.
        SetPositions(menu::kAnswersMenu, change.number, on);
        return;
    case WorkbenchMenu:
        // Only Hide hides the workbench menu; any other kind enables or disables its position 0
        // according to `on`.
        if (change.kind == Hide)
            HideMenu(workbench);
        else
            EnableMenuPosition(workbench, 0, on);
        return;
    case WholeMenu:
        if (change.kind == Hide)
            HideMenu(change.number);
        else if (change.kind == Show)
            ShowMenu(change.number);
        else
            EnableMenuPosition(change.number, 0, on);
        return;
    case Item:
        break;
    }
    switch (change.kind) {
    case Enable:
    case Disable:
        EnableMenuItem(change.number, on);
        return;
    case Show:
        ShowMenu(change.number);
        return;
    case Hide:
        HideMenu(change.number);
        return;
    case Caption:
        // The message text is fetched first; SetMenuItem is then called with no text argument.
        GetIndexedString(message::kGroup, change.text);
        SetMenuItem({ .item = change.number, .attribute = menu::MenuAttribute::Caption });
        return;
    case ShowWithCaption:
        // The same order as Caption: fetch the message, then show the item with it.
        GetIndexedString(message::kGroup, change.text);
        ShowMenuItemCaptioned(change.number);
        return;
    }
}

} // namespace

// Changes are applied in the table's order, each only if its condition holds when it is reached.
// The next-step hint comes after all the menu changes.
void EnterStage(Stage stage) {
    for (const MenuChange& change : ChangesOf(stage))
        if (Holds(change.when)) Apply(change);
    ShowNextStepHint(stage);
}

} // namespace bandex
