#pragma once

// The one way out of the program for the student: both Exits, "&Quit" of the
// teacher's student entry and the main window's close box all ask here
// before work that cannot be had back is lost.

namespace bandex {

// Asks about unsaved work when there is any: true when the program may end
// (nothing to lose, the student agreed, or the work was saved), false when
// the student chose to stay.
bool ConfirmLeaving();

// Ends the program when ConfirmLeaving agrees; returns when the student stays.
void LeaveProgram();

} // namespace bandex
