#pragma once

// The start of a student's session: the opening window where the name or
// number (or the instructor's password) is typed, the student's molecule,
// the number window, and the trial question of start-up.

namespace bandex {

// Session start, also New exercise: confirmation when a session exists, the
// bench cleared for the new session, the opening window, the molecule and the student's number.
void SessionStart();

// Window 410 until a complete entry (or the password) is given; Cancel quits.
void OpeningWindow();

// Window 701: "Trial" starts a trial sequence.
void TrialQuestion();

// Empties the three texts bound to the opening window's fields (part of
// ResetProgramState).
void ResetOpeningTexts();

} // namespace bandex
