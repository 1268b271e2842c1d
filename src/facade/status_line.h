#pragma once

// The line at the foot of the main window where the program says, in a
// sentence, what the student can do next. Screen readers hear each new
// sentence; a context menu on the line (and on the menu bar, to bring it
// back) hides and shows it.

class QMainWindow;
class QLabel;
class QAction;

namespace bandex {

// Gives the main window its line (empty at first); returns the line's height,
// which the window adds to its own.
int AddStatusLine(QMainWindow& window);

// The main window's line and its show-or-hide command; nothing without them.
QLabel* StatusLineLabel();
QAction* StatusLineToggle();

} // namespace bandex
