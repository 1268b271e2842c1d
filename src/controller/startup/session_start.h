#pragma once

// The start of a student's session: the opening window where the name or
// number (or the instructor's password) is typed, the student's molecule,
// the number window, and the trial question of start-up.

#include <cstdint>

namespace bandex {

// Session start, also New exercise: confirmation when a session exists, the
// bench cleared for the new session, the opening window, the molecule and the student's number.
void SessionStart();

// The same; with workGivenUp the student has already agreed to give up the
// work on the bench, so nothing is asked before the opening window.
void StartNewSession(bool workGivenUp);

// A gel was poured or a work file opened in this session: there is work to lose.
bool WorkStarted();

// Puts away a photograph or map on show, throws out the gel and forgets the
// stored samples: what a new session or an opened file replaces.
void GiveUpWorkOnBench();

// Window 410 until a complete entry (or the password) is given; Cancel quits.
void OpeningWindow();

// Binds the name, number and password fields (11, 12, 13) of the opening
// window or of the teacher's student entry to the three texts they share.
void BindIdentityFields(int32_t window);

// The name or number typed decides the student's identity; false (after its
// warning) when the entry is not complete.
bool IdentityEntryComplete();

// Window 701: "Trial" starts a trial sequence.
void TrialQuestion();

// Empties the three texts bound to the opening window's fields (part of
// ResetProgramState).
void ResetOpeningTexts();

void NewExerciseCommand();

} // namespace bandex
