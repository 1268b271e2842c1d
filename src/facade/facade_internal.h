#pragma once

// State shared by the facade's own sources (not by the logic).

#include "facade/facade.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <utility>

class QAction;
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

// Puts the top-left corner of a window's frame at (left, top) of the screen,
// also before the window manager has framed it.
void PlaceFrameAt(QWidget& widget, int left, int top);

// The screen size a test set in place of the screen's, if any.
std::optional<std::pair<int32_t, int32_t>> ScreenSizeOverride();

// The part of the screen holding `widget` (the primary screen without one)
// that the desktop leaves free for windows, panels and task bars left out; a
// test's screen size stands for a whole free screen.
QRect AvailableScreenArea(const QWidget* widget = nullptr);

// "Window N not found etc"
void WindowNotFound(int32_t window);

// A menu item's caption followed, after a tab, by the key that reaches the
// command without a shortcut of its own (the property below), which the menu
// shows where a shortcut would be.
inline constexpr const char* kMenuKeyTextProperty = "bandexKeyText";
QString MenuCaptionWithKey(const QAction& action, const QString& caption);

} // namespace bandex
