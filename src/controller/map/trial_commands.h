#pragma once

// Trial mode: practice molecules whose true map can be shown.

namespace bandex {

void StartTrial();
// The Answers menu as trial and show-answers modes use it.
void ArrangeAnswersMenu();
void EndTrial();
void NewSequence();

} // namespace bandex
