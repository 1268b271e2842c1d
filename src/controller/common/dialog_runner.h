#pragma once

// RunDialog: prepares a dialog with a radio group numbered from 41, check
// boxes from 21 and perhaps a list or "All" control 33, runs it modally, ties
// the radio group to the check boxes, and hands the answers back.

#include "core/numbers/controls.h"

#include <array>
#include <cstdint>

namespace bandex {

struct DialogResults {
    int32_t DialogConfirmed = 0;
    int32_t DialogCancelled = 0;
    int32_t ChosenRadio = 0; // 1..n; unchanged when no radio was on at OK
    std::array<int32_t, 13> DialogChecks {}; // entries 1..12; window 739: time and voltage in 1 and 2
    int32_t DialogListChoice = 0;
};

DialogResults& Dialog();

// The results and the runner's memory of the last dialog back to their state
// at load (part of ResetProgramState).
void ResetDialogRunner();

// Check counts that say more than how many check boxes there are.
inline constexpr int32_t kEnzymeChecks = 12; // check boxes 21..32
inline constexpr int32_t kEnzymeChecksAndList = 13; // 21..32, and control 33 is a list or "All"
inline constexpr int32_t kListOnly = -1; // no check boxes; control 33 is a list

// A dialog to run: its radio buttons are numbered from 41, its check boxes
// from 21.
struct DialogSpec {
    int32_t window = 0;
    int32_t radios = 0; // how many radio buttons
    int32_t checks = 0; // how many check boxes, or kEnzymeChecksAndList, kListOnly
    int32_t initialRadio = 0; // 1..radios, switched on at the start; 0: none
    bool bindList = true; // false: control 33 is read by the caller itself
    // Checks the check boxes ticked when OK is pressed: true when it refused
    // them (after telling the user why), and the dialog goes on running with
    // everything as the user left it.
    bool (*refusesChecks)(int32_t ticked) = nullptr;
};

void RunDialog(const DialogSpec& dialog);

// The numbered form: w window; b 0 or 1 (2 leaves control 33 unbound); n
// radio count; k check count; c initial radio.
void RunDialog(int32_t w, int32_t b, int32_t n, int32_t k, int32_t c);

// The radio/check rule: the digest kind can be chosen only while an enzyme is
// ticked, and comes back as it was when one is ticked again.
void ApplyRadioCheckRule();

// Click handler of the enzyme check boxes of window 734.
void DialogControlClicked(int32_t window, int32_t control);

} // namespace bandex
