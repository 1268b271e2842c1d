// Gel information: who the gel belongs to, its stage and what each track holds.

#include "controller/bench_state.h"
#include "controller/commands.h"
#include "controller/dialog_runner.h"
#include "controller/gel_state.h"
#include "controller/session.h"
#include "core/bench/gel_stage.h"
#include "facade/facade.h"

#include <string>

namespace bandex {
namespace {

constexpr int32_t kInfoWindow = 768;
constexpr int32_t kMarkerPicture = 769;
// When the modal run ends on this item, the marker picture opens and the info window then runs
// again.
constexpr int32_t kShowMarkers = 970;

void Show(int32_t control, bool shown) {
    if (shown)
        ShowControl(kInfoWindow, control);
    else
        HideControl(kInfoWindow, control);
}

void SetText(int32_t control, const std::string& text) {
    SelectControl(kInfoWindow, control);
    if (Selection().found) SetCtlTitle(text);
}

void ShowIdentity() {
    const auto& session = Session();
    // Control 50 shows only in trial mode. In that mode controls 51 to 55 are all hidden and
    // nothing else is set.
    Show(50, session.TrialMode);
    if (session.TrialMode) {
        for (int32_t control = 51; control <= 55; ++control) Show(control, false);
        return;
    }
    const bool named = !session.StudentName.empty();
    Show(51, named);
    Show(52, named);
    if (named) SetText(52, session.StudentName);
    // A number of zero or less shows control 55 in place of 53 and 54, so only one of the two
    // forms ever shows.
    const bool numbered = session.StudentNumber > 0;
    Show(53, numbered);
    Show(54, numbered);
    Show(55, !numbered);
    if (numbered) SetText(54, std::to_string(session.StudentNumber));
}

} // namespace

void GelInfoCommand() {
    const auto& gel = Gel();
    OpenWindow(kInfoWindow, 0);
    if (!WindowExists(kInfoWindow)) return;

    // Track controls 301 upward are shown up to the poured track count and hidden beyond it.
    const int32_t tracks = PourDialogTrackCount();
    for (int32_t t = 1; t <= kLaneCount; ++t) Show(300 + t, t <= tracks);

    // Exactly one of radios 41 to 44 is set, the one GelStatusRadio returns for the gel's state.
    const int32_t status = GelStatusRadio(gel.noGel, gel.gelRun, gel.photographed);
    for (int32_t radio = 41; radio <= 44; ++radio) {
        SelectControl(kInfoWindow, radio);
        SetCtlValue(radio == status ? 1 : 0);
    }

    ShowIdentity();

    // Controls 81 and 82 show only while a gel exists. Control 81 then gets the bench's gel count.
    Show(81, !gel.noGel);
    Show(82, !gel.noGel);
    if (!gel.noGel) SetText(81, std::to_string(Bench().gelCount));

    // Every lane's name goes to control 20 + t and its label to 30 + t, for all kLaneCount lanes
    // whether or not they are shown.
    for (int32_t t = 1; t <= kLaneCount; ++t) {
        SetText(20 + t, gel.laneNames[t]);
        SetText(30 + t, gel.laneLabels[t]);
    }

    // Show size markers opens the marker picture and comes back; anything else closes.
    for (;;) {
        // Any ending other than kShowMarkers closes the window. kShowMarkers opens the marker
        // picture first and then returns here.
        RunModal(kInfoWindow);
        if (Shared().ModalItem != kShowMarkers) break;
        RunDialog(kMarkerPicture, 0, 0, 0, 0);
    }
    CloseWindow(kInfoWindow);
}

} // namespace bandex
