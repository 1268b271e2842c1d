/*
 * Runs numbered dialogs modally and applies the rule that ties the radio group to the enzyme check
 * boxes. RunDialog resets the results, prepares the window, records it in the file-level runner,
 * and reruns it until an item above 90 ends the run. On OK it copies the controls into the shared
 * DialogResults. The rule reads the runner, so it acts only on the dialog last set up.
 */
#include "controller/common/dialog_runner.h"

#include "controller/common/session.h"
#include "controller/common/text_page_commands.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"

#include <algorithm>

namespace bandex {
namespace {

// What the radio/check rule needs to know about the dialog being run.
struct RunnerState {
    int32_t window = 0;
    int32_t radios = 0;
    int32_t checks = 0;
    int32_t initialRadio = 0;
    // Control of the radio to switch back on when an enzyme is ticked again; it starts at the
    // initial radio.
    int32_t rememberedRadio = 0; // a control number
};

// Set by each RunDialog and read between modal runs and by the click handler, so the rule works on
// the dialog last set up.
RunnerState runner;

bool IsOn(int32_t window, int32_t control) {
    SelectControl(window, control);
    return GetCtlValue(0) == 1;
}

void Switch(int32_t window, int32_t control, bool on) {
    SelectControl(window, control);
    SetCtlValue(on ? 1 : 0);
}

namespace run_gel = control::run_gel;
// Written before the Run gel window shows and read back only on OK.
constexpr int32_t kRunGelControls[]
    = { run_gel::kTimeBar, run_gel::kTimeLabel, run_gel::kVoltageBar, run_gel::kVoltageLabel };

// A control numbered at most this that ends a modal run runs the window again.
constexpr int32_t kHighestRerunControl = 90;

// Fills in the texts some windows need before they show; any other window is left as it is. In the
// Run gel window, both controls of each pair are bound to one DialogChecks entry.
void ShowWindowTexts(int32_t w) {
    using namespace control::setup_texts;
    switch (w) {
    case window::kConfirmSetupChanges:
        ShowIndexedText(320, 1, w, kChangesConfirmation);
        break;
    case window::kConfirmSetupNoChanges:
        ShowIndexedText(320, 2, w, kFirst);
        break;
    case window::kSetupFinished:
        ShowIndexedText(325, 1, w, kFirst);
        ShowIndexedText(325, 2, w, kSecond);
        break;
    case window::kNewSequenceNotice:
        ShowPage(w, control::kPageText, 301);
        break;
    case window::kFirstPour:
        ShowIndexedText(message::kGroup,
            Session().TrialMode ? message::kPourOrCheckAnswers : message::kPourFirst, w,
            control::pour::kAdvice);
        break;
    case window::kRunGel: {
        auto& checks = Dialog().DialogChecks;
        for (int32_t control : { run_gel::kTimeBar, run_gel::kTimeLabel }) {
            SelectControl(w, control);
            BindControl(kShortKind, &checks[1]);
        }
        for (int32_t control : { run_gel::kVoltageBar, run_gel::kVoltageLabel }) {
            SelectControl(w, control);
            BindControl(kShortKind, &checks[2]);
        }
        for (int32_t control : kRunGelControls) WriteControl(w, control);
        break;
    }
    default:
        break;
    }
}

void CaptionButton(int32_t w, int32_t button, int32_t index) {
    SelectControl(w, button);
    if (Selection().found) ShowIndexedText(200, index, w, button);
}

} // namespace

DialogResults& Dialog() {
    static DialogResults results;
    return results;
}

void ResetDialogRunner() {
    Dialog() = DialogResults {};
    runner = RunnerState {};
}

void ApplyRadioCheckRule() {
    const RunnerState& r = runner;
    // Without check boxes or an initial radio, the rule has nothing to do.
    if (r.checks <= 0 || r.initialRadio <= 0) return;
    int32_t lastOn = 0;
    for (int32_t i = 1; i <= r.radios; ++i)
        if (IsOn(r.window, control::Radio(i))) lastOn = control::Radio(i);
    int32_t ticked = 0;
    for (int32_t i = 1; i <= r.checks; ++i)
        if (IsOn(r.window, control::Check(i))) ++ticked;

    // Example: with radio 42 on and the last check cleared, every radio is turned off and 42 is
    // remembered; ticking check 21 then turns 42 back on.
    if (lastOn != 0 && ticked == 0) {
        for (int32_t i = 1; i <= r.radios; ++i) Switch(r.window, control::Radio(i), false);
        runner.rememberedRadio = lastOn;
    } else if (lastOn == 0 && ticked > 0) {
        Switch(r.window, r.rememberedRadio, true);
    }
}

// Only check boxes 21..32 of the cut-whole-DNA window trigger the rule, and only while that window
// is the one being run.
void DialogControlClicked(int32_t window, int32_t control) {
    if (window == window::kCutWholeDna && runner.window == window::kCutWholeDna
        && control >= control::Check(1) && control <= control::Check(kEnzymeChecks))
        ApplyRadioCheckRule();
}

void RunDialog(int32_t w, int32_t b, int32_t n, int32_t k, int32_t c) {
    // Any b but 2 binds the list; this form has no refusal check.
    RunDialog({ .window = w, .radios = n, .checks = k, .initialRadio = c, .bindList = b != 2 });
}

void RunDialog(const DialogSpec& dialog) {
    const int32_t w = dialog.window;
    const int32_t n = dialog.radios;
    const int32_t k = dialog.checks;
    const int32_t c = dialog.initialRadio;
    auto& results = Dialog();
    // A run that cannot happen must not pass for the last dialog's OK.
    results.DialogConfirmed = 0;
    results.DialogCancelled = 0;
    Session().DialogAccepted = false;
    OpenWindow(w, kOpenHidden);
    if (!WindowExists(w)) return; // nothing to run: never wait on a window that is not there
    // Only these check counts have control 33 as a list to bind and read.
    bool hasList = k == kEnzymeChecksAndList || k == kListOnly;
    if (dialog.bindList && hasList) {
        SelectControl(w, ListControlOf(w));
        BindControl(kShortKind, &results.DialogListChoice);
    }
    ShowWindowTexts(w);
    // The check count is capped at 12 so the rule never counts control 33. When c is 0 the
    // remembered radio is never used, since the rule returns early.
    runner = { w, n, std::min(k, kEnzymeChecks), c, control::Radio(c) };

    CaptionButton(w, kOkButton, 1);
    CaptionButton(w, kCancelButton, 2);
    for (int32_t i = 1; i <= n; ++i) Switch(w, control::Radio(i), false);
    // With check boxes, the radios start off; ticking the first enzyme brings the initial radio on
    // through the rule.
    if (c > 0 && k == 0) Switch(w, control::Radio(c), true);
    for (int32_t i = 1; i <= k; ++i) Switch(w, control::Check(i), false); // with a list, 33 too

    // Repeats the modal run whenever refusesChecks rejects an OK, with the controls as the user
    // left them.
    for (;;) {
        // Any item up to 90 reruns the window, and the rule is applied after each return so the
        // radios follow the checks.
        do {
            RunModal(w);
            ApplyRadioCheckRule();
        } while (Shared().ModalItem <= kHighestRerunControl);
        if (Shared().ModalItem != kOkButton || !dialog.refusesChecks) break;
        int32_t ticked = 0;
        for (int32_t i = 1; i <= std::min(k, kEnzymeChecks); ++i)
            if (IsOn(w, control::Check(i))) ++ticked;
        if (!dialog.refusesChecks(ticked)) break;
    }

    // When several radios are on, the highest-numbered one becomes ChosenRadio.
    if (Shared().ModalItem == kOkButton) {
        results.DialogConfirmed = 1;
        results.DialogCancelled = 0;
        if (w == window::kRunGel)
            for (int32_t control : kRunGelControls) ReadControl(w, control);
        for (int32_t i = 1; i <= n; ++i)
            if (IsOn(w, control::Radio(i))) results.ChosenRadio = i;
        for (int32_t i = 1; i <= std::min(k, kEnzymeChecks); ++i)
            results.DialogChecks[i] = IsOn(w, control::Check(i)) ? 1 : 0;
        if (hasList) ReadControl(w, ListControlOf(w));
    } else {
        results.DialogConfirmed = 0;
        // Only the Cancel button sets DialogCancelled; any other ending leaves both flags at 0.
        results.DialogCancelled = Shared().ModalItem == kCancelButton ? 1 : 0;
        // A further choice (970, 980) goes on with the radio choice shown at that moment.
        if (Shared().ModalItem == kThirdButton || Shared().ModalItem == kFourthButton)
            for (int32_t i = 1; i <= n; ++i)
                if (IsOn(w, control::Radio(i))) results.ChosenRadio = i;
    }
    Session().DialogAccepted = results.DialogConfirmed == 1;
    CloseWindow(w);
}

} // namespace bandex
