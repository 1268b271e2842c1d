#pragma once

// The instructor's ways into the set-up: from the welcome window, and at start.

namespace bandex {

// The welcome window's small picture was clicked: the set-up when Alt was
// held, else nothing.
void ControlModeEntry();

// The set-up, asked for by the welcome window's key or on the command line:
// a program that was set up asks for its password first (a wrong one ends
// the program). It ends the program, or returns with AnswerStep set
// ("Answers").
void EnterControlMode();

} // namespace bandex
