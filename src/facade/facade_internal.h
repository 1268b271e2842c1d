#pragma once

// State shared by the facade's own sources (not by the logic).

#include "facade/facade.h"

#include <QPointer>
#include <optional>
#include <string>

class QWidget;

namespace bandex {

struct FacadeWindow;
struct Component;

ProgramHooks& Hooks();

// The control of the last lookup: the window that holds it and the object.
struct SelectedControl {
    int32_t window = 0;
    QPointer<QObject> object;
};
SelectedControl& SelectedInternal();
SelectionState& SelectionWritable();

// The selected control's record, or nothing.
Component* SelectedComponent(FacadeWindow** owner = nullptr);

// Looks up window and control as every control operation does: updates the
// current window, the found flag, ControlRect and the help memo; clears the
// selection when nothing is found.
Component* LookUpControl(int32_t window, int32_t control, FacadeWindow** owner = nullptr);

// The control's bounds in its window's coordinates (the client area).
Rect WindowRectOf(const FacadeWindow& window, QWidget* widget);
QWidget* ClientArea(const FacadeWindow& window);

// The multi-line text control found last; pages are written into it.
QPointer<QObject>& HelpMemo();
QPointer<QObject>& TemplateControl();

// Every facade call starts here: the chosen-file flag is cleared.
void BeginFacadeCall();

// Shows a warning or error through the interaction seam without touching TextBuffer.
void FacadeMessage(MessageIcon icon, const std::string& text);

// The title the title table gives a window, if any.
std::optional<std::string> WindowTitleFor(int32_t window);

// Starts following the left mouse button (called when the first window is made).
void InstallButtonTracker();

// A test set the screen's size (SetScreenSizeOverride).
bool ScreenSizeIsOverridden();

// "Window N not found etc"
void WindowNotFound(int32_t window);

} // namespace bandex
