#pragma once

// The Alt letters of the main window's menu bar.

class QMenuBar;

namespace bandex {

// Two menus of the bar share a title and so their Alt letter (the File menu
// of each mode, the Workbench menu with and without the gel cutter), one of
// them hidden. The bar would answer such a letter with each menu in turn,
// the hidden one doing nothing every other time; it opens the shown one
// every time instead.
void OpenShownMenuOnSharedLetters(QMenuBar& bar);

} // namespace bandex
