#pragma once

// What assistive technology (screen readers) learns about Bandex's windows:
// a name for every window and control, a text description of the pictures
// the program draws, and a keyboard focus order that reads like the window.

#include "core/catalogue/window_catalogue.h"
#include "facade/window_registry.h"

class QWidget;

namespace bandex {

// Pictures and paint boxes report themselves as graphics (not as empty
// panes), so their name and description are read out. Installed once.
void InstallPictureAccessibility();

// The catalogue's name for a control without a caption of its own; a
// captioned control keeps being called by its caption, which the logic may
// change while the window is open.
void NameControl(QWidget* widget, const ControlSpec& design);

// The window is called by its title, or by the catalogue's name while the
// title is empty (most dialogs have none).
void NameWindow(QWidget* window, const WindowSpec& design);

// Tab moves through the fields in layout order (a field placed outside the
// window, such as the opening windows' password, keeps its place: it is
// reached blind with Tab), then through the buttons from the top left.
void SetFocusOrder(FacadeWindow& window);

} // namespace bandex
