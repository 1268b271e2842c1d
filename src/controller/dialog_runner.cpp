/*
 * Runs a numbered dialog modally and ties its radio buttons (41 on) to its check boxes (21 on).
 * RunDialog clears the results, opens the window, binds and fills controls for particular windows,
 * records the dialog in the runner and resets the radios and checks. It then reruns the window
 * while the returned item is 90 or less. On OK it copies the radios, the checks, the list and
 * window 739's four controls into DialogResults.
 */
#include "controller/dialog_runner.h"

#include "controller/commands.h"
#include "controller/session.h"
#include "facade/facade.h"

#include <algorithm>

namespace bandex {
namespace {

// What the radio/check rule needs to know about the dialog being run.
struct RunnerState {
    int32_t window = 0;
    int32_t b = 0;
    int32_t radios = 0;
    int32_t checks = 0;
    int32_t initialRadio = 0;
    // Control number 40+i of the radio to bring back once an enzyme is ticked again.
    int32_t rememberedRadio = 0; // a control number
};

// Read by the rule and by the click handler, so both act on the dialog RunDialog last set up.
RunnerState runner;

bool IsOn(int32_t window, int32_t control) {
    SelectControl(window, control);
    return GetCtlValue(0) == 1;
}

void Switch(int32_t window, int32_t control, bool on) {
    SelectControl(window, control);
    SetCtlValue(on ? 1 : 0);
}

// Only these windows get texts. In window 739, controls 61 and 62 share DialogChecks[1] and
// controls 63 and 64 share [2], so each pair shows one value.
void ShowWindowTexts(int32_t w) {
    switch (w) {
    case 320:
        ShowIndexedText(320, 1, 320, 40);
        break;
    case 321:
        ShowIndexedText(320, 2, 321, 11);
        break;
    case 325:
        ShowIndexedText(325, 1, 325, 11);
        ShowIndexedText(325, 2, 325, 12);
        break;
    case 501:
        ShowPage(501, 41, 301);
        break;
    case 730:
        ShowIndexedText(600, Session().TrialMode ? 33 : 35, 730, 2);
        break;
    case 739: {
        auto& checks = Dialog().DialogChecks;
        for (int32_t control : { 61, 62 }) {
            SelectControl(739, control);
            BindControl(kShortKind, &checks[1]);
        }
        for (int32_t control : { 63, 64 }) {
            SelectControl(739, control);
            BindControl(kShortKind, &checks[2]);
        }
        for (int32_t control : { 61, 62, 63, 64 }) WriteControl(739, control);
        break;
    }
    default:
        break;
    }
}

// Captions the button from string group 200 only when the window has it.
void CaptionButton(int32_t w, int32_t button, int32_t index) {
    SelectControl(w, button);
    if (Selection().found) ShowIndexedText(200, index, w, button);
}

} // namespace

DialogResults& Dialog() {
    static DialogResults results;
    return results;
}

void ApplyRadioCheckRule() {
    const RunnerState& r = runner;
    // Nothing to do without check boxes or an initial radio.
    if (r.checks <= 0 || r.initialRadio <= 0) return;
    int32_t lastOn = 0;
    for (int32_t i = 1; i <= r.radios; ++i)
        if (IsOn(r.window, 40 + i)) lastOn = 40 + i;
    int32_t ticked = 0;
    for (int32_t i = 1; i <= r.checks; ++i)
        if (IsOn(r.window, 20 + i)) ++ticked;

    // Example: with radio 42 on and no check ticked, all radios are turned off and 42 is
    // remembered; ticking check 21 later turns 42 on again.
    if (lastOn != 0 && ticked == 0) {
        for (int32_t i = 1; i <= r.radios; ++i) Switch(r.window, 40 + i, false);
        runner.rememberedRadio = lastOn;
    } else if (lastOn == 0 && ticked > 0) {
        Switch(r.window, r.rememberedRadio, true);
    }
}

void DialogControlClicked(int32_t window, int32_t control) {
    // Only checks 21..32 of window 734 apply the rule, and only while 734 is the dialog being run.
    if (window == 734 && runner.window == 734 && control >= 21 && control <= 32) ApplyRadioCheckRule();
}

void RunDialog(int32_t w, int32_t b, int32_t n, int32_t k, int32_t c) {
    auto& results = Dialog();
    // A run that cannot happen must not pass for the last dialog's OK.
    results.DialogConfirmed = 0;
    results.DialogCancelled = 0;
    Session().DialogAccepted = false;
    OpenWindow(w, 0);
    if (!WindowExists(w)) return; // nothing to run: never wait on a window that is not there
    // Counts 13 and -1 mean control 33 is a list; any b but 2 binds it.
    bool hasList = k == 13 || k == -1;
    if (b != 2 && hasList) {
        SelectControl(w, ListControlOf(w));
        BindControl(kShortKind, &results.DialogListChoice);
    }
    ShowWindowTexts(w);
    // Checks are capped at 12 so the rule never counts control 33.
    runner = { w, b, n, std::min(k, 12), c, 40 + c };

    CaptionButton(w, kOkButton, 1);
    CaptionButton(w, kCancelButton, 2);
    for (int32_t i = 1; i <= n; ++i) Switch(w, 40 + i, false);
    // With check boxes, the radios start off until an enzyme is ticked.
    if (c > 0 && k == 0) Switch(w, 40 + c, true);
    for (int32_t i = 1; i <= k; ++i) Switch(w, 20 + i, false);

    // Any item up to 90 runs the window again after the rule is applied.
    do {
        RunModal(w);
        ApplyRadioCheckRule();
    } while (Shared().ModalItem <= 90);

    if (Shared().ModalItem == kOkButton) {
        results.DialogConfirmed = 1;
        results.DialogCancelled = 0;
        if (w == 739)
            for (int32_t control : { 61, 62, 63, 64 }) ReadControl(739, control);
        for (int32_t i = 1; i <= n; ++i)
            if (IsOn(w, 40 + i)) results.ChosenRadio = i;
        for (int32_t i = 1; i <= std::min(k, 12); ++i) results.DialogChecks[i] = IsOn(w, 20 + i) ? 1 : 0;
        if (hasList) ReadControl(w, ListControlOf(w));
    } else {
        results.DialogConfirmed = 0;
        // Only the Cancel button sets DialogCancelled; any other ending leaves both flags at 0.
        results.DialogCancelled = Shared().ModalItem == kCancelButton ? 1 : 0;
        // A further choice (970, 980) goes on with the radio choice shown at that moment.
        if (Shared().ModalItem == kThirdButton || Shared().ModalItem == kFourthButton)
            for (int32_t i = 1; i <= n; ++i)
                if (IsOn(w, 40 + i)) results.ChosenRadio = i;
    }
    Session().DialogAccepted = results.DialogConfirmed == 1;
    CloseWindow(w);
}

} // namespace bandex
