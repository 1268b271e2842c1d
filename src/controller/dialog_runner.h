#pragma once

// RunDialog: prepares a dialog with a radio group numbered from 41, check
// boxes from 21 and perhaps a list or "All" control 33, runs it modally, ties
// the radio group to the check boxes, and hands the answers back.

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

// w: window; b: 0 or 1 (2 suppresses the binding of control 33); n: radio
// count; k: check count (13 or -1: the dialog has control 33); c: initial radio.
void RunDialog(int32_t w, int32_t b, int32_t n, int32_t k, int32_t c);

// The radio/check rule: the digest kind can be chosen only while an enzyme is
// ticked, and comes back as it was when one is ticked again.
void ApplyRadioCheckRule();

// Click handler of the enzyme check boxes of window 734.
void DialogControlClicked(int32_t window, int32_t control);

} // namespace bandex
