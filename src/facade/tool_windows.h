#pragma once

// The main window's tool windows (the photograph, the sizes window) and the
// windows that ask something. A tool window stays above the main window, as
// its transient, but never above other programs, so whatever opens later
// comes above it; the main window's keys work in it too. A dialog, a message
// box or a file dialog stays above the window the student was using, so a
// question never opens hidden.

class QWidget;

namespace bandex {

struct FacadeWindow;

// Makes the window a tool window of the main window (before it is first shown).
void MakeToolWindow(FacadeWindow& window);

// Follows which of the program's windows is active (called when the first
// window is made).
void InstallActiveWindowTracker();

// The window a dialog opened now belongs above: a modal dialog already
// running, else the program's active window, else the one that was active
// last (still shown), else the main window.
QWidget* DialogOwner();

// Keeps a window about to run modally above DialogOwner(), and modal.
void PlaceAboveOwner(QWidget& dialog);

} // namespace bandex
