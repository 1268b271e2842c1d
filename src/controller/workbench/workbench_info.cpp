// Gel information: who the gel belongs to, its stage and what each track holds.

#include "controller/workbench/workbench_info.h"

#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/session.h"
#include "core/bench/gel_stage.h"
#include "facade/facade.h"

#include <string>

namespace bandex {
namespace {

// Every helper below addresses the gel information window through this constant.
constexpr int32_t kInfoWindow = window::kGelInfo;
using namespace control::gel_info;

void Show(int32_t control, bool shown) {
    if (shown)
        ShowControl(kInfoWindow, control);
    else
        HideControl(kInfoWindow, control);
}

void SetText(int32_t control, const std::string& text) {
    SelectControl(kInfoWindow, control);
    // The title is set only when the control was found, so a window without that control is left
    // unchanged.
    if (Selection().found) SetCtlTitle(text);
}

void ShowIdentity() {
    const auto& session = Session();
    // In trial mode only kTrialSequence is shown, and every control from kNameCaption to kNoNumber
    // is hidden. This loop relies on those controls being numbered consecutively.
    Show(kTrialSequence, session.TrialMode);
    if (session.TrialMode) {
        for (int32_t control = kNameCaption; control <= kNoNumber; ++control) Show(control, false);
        return;
    }
    const bool named = !session.StudentName.empty();
    Show(kNameCaption, named);
    Show(kName, named);
    if (named) SetText(kName, session.StudentName);
    // A student number of zero or less counts as no number, so kNoNumber is shown in place of the
    // number and its caption.
    const bool numbered = session.StudentNumber > 0;
    Show(kNumberCaption, numbered);
    Show(kNumber, numbered);
    Show(kNoNumber, !numbered);
    if (numbered) SetText(kNumber, std::to_string(session.StudentNumber));
}

} // namespace

void GelInfoCommand() {
    const GelState& gel = CurrentGel();
    // The window is opened hidden so that every control can be set before the modal run. If it
    // cannot be opened, the command does nothing.
    OpenWindow(kInfoWindow, kOpenHidden);
    if (!WindowExists(kInfoWindow)) return;

    const int32_t tracks = PourDialogTrackCount(gel);
    // Track controls beyond the poured count are hidden: with 5 tracks, tracks 6 up to kLaneCount
    // vanish.
    for (int32_t t = 1; t <= kLaneCount; ++t) Show(kTrackBase + t, t <= tracks);

    const int32_t status = GelStatusRadio(gel.noGel, gel.gelRun, gel.photographed);
    // Exactly one of the four radios is set, the one GelStatusRadio picks for the gel's state.
    // Every other radio is cleared.
    for (int32_t radio = control::Radio(1); radio <= control::Radio(4); ++radio) {
        SelectControl(kInfoWindow, radio);
        SetCtlValue(radio == status ? 1 : 0);
    }

    ShowIdentity();

    Show(kGelNumber, !gel.noGel);
    Show(kGelNumberCaption, !gel.noGel);
    // The gel number is shown and filled only when a gel is on the bench.
    if (!gel.noGel) SetText(kGelNumber, std::to_string(gel.gelCount));

    for (int32_t t = 1; t <= kLaneCount; ++t) {
        const Lane& lane = gel.lanes[static_cast<std::size_t>(t)];
        // Names and enzyme labels are written for every lane, including lanes hidden above.
        SetText(kSampleBase + t, lane.dnaName);
        SetText(kEnzymeBase + t, lane.enzymeLabel);
    }

    // Show size markers opens the marker picture and comes back; anything else closes.
    for (;;) {
        // Each kShowMarkers ending opens the marker picture and then runs the info window again.
        RunModal(kInfoWindow);
        if (Shared().ModalItem != kShowMarkers) break;
        RunDialog({ .window = window::kMarkerPicture });
    }
    CloseWindow(kInfoWindow);
}

} // namespace bandex
