// Facade operations on windows: open, close, modal runs, size and place.

#include "facade/controls.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/interaction.h"
#include "facade/tool_windows.h"
#include "facade/window_factory.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"
#include "facade/window_zoom.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>

namespace bandex {
namespace {

// Looks the number up in the registry. A missing window is reported through WindowNotFound. A
// found one becomes the current window, so every caller that goes through here also moves the
// selection.
FacadeWindow* FindOrWarn(int32_t window) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    if (!found)
        WindowNotFound(window);
    else
        SelectionWritable().currentWindow = window;
    return found;
}

// Fills the value labels that name an indexed string.
void FillValueLabels(FacadeWindow& window) {
    // Only Tlabelp components with a positive resID and a positive value get text. Any other
    // component, or a label whose resID or value is 0 or negative, keeps its current text.
    for (auto& component : window.components) {
        auto* label = qobject_cast<Tlabelp*>(component.widget());
        if (!label || label->resID < 1 || label->value < 1) continue;
        // The fetch also writes into Shared().LastText, so after the loop it holds whatever the
        // last filled label fetched.
        std::string text = FetchIndexedString(Strings(), label->resID, label->value, &Shared().LastText);
        label->setText(QString::fromStdString(text));
    }
}

} // namespace

bool WindowExists(int32_t window) {
    return WindowRegistry::instance().find(window) != nullptr;
}

void OpenWindow(int32_t number, int32_t mode) {
    BeginFacadeCall();
    // A negative number opens the same window as its absolute value; -7 and 7 both find or create
    // window 7.
    if (number < 0) number = -number;
    FacadeWindow* window = WindowRegistry::instance().find(number);
    // A window is created only when none is registered; an existing one is reused with its state.
    if (!window) window = CreateWindow(number);
    if (!window) return;
    SelectionWritable().currentWindow = number;
    // Hidden and modal opens hide the widget first; the modal run then decides when it shows.
    if (mode == kOpenHidden || mode == kOpenModal) window->widget->hide();
    FillValueLabels(*window);
    // The main window keeps its own title; any other window gets WindowTitleFor's text, or an
    // empty title when there is none.
    if (!window->isMain)
        window->widget->setWindowTitle(
            QString::fromStdString(WindowTitleFor(number).value_or(std::string())));
    if (mode == kOpenToolWindow) MakeToolWindow(*window);
    if (mode == kOpenModal) {
        PlaceAboveOwner(*window->widget);
        Interaction().runModal(*window);
        // A modal open releases the window as soon as its run returns, so the same number must be
        // opened again to use it.
        WindowRegistry::instance().release(window);
    }
}

void CloseWindow(int32_t window) {
    BeginFacadeCall();
    if (FacadeWindow* found = FindOrWarn(window)) {
        // The registry never releases the main window through this call; a close of it is ignored.
        if (found->isMain) return; // the workbench lives until the program ends
        WindowRegistry::instance().release(found);
    }
}

void RunModal(int32_t window) {
    BeginFacadeCall();
    // Unlike the other operations, a missing window returns quietly here, with no WindowNotFound
    // report.
    FacadeWindow* found = WindowRegistry::instance().find(window);
    if (!found) return;
    SelectionWritable().currentWindow = window;
    found->inModalRun = true;
    PlaceAboveOwner(*found->widget);
    int result = Interaction().runModal(*found);
    // The window may have been released during the run, so it is looked up again rather than
    // written through `found`.
    if (FacadeWindow* still = WindowRegistry::instance().find(window)) still->inModalRun = false;
    // Only the OK and Cancel endings set ModalItem; any other result leaves its earlier value.
    if (result == kRunEndedOk)
        Shared().ModalItem = kOkButton;
    else if (result == kRunEndedCancel)
        Shared().ModalItem = kCancelButton;
}

void EndModalRun(int32_t window, int32_t result) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    // Only a DialogWindow can end a run; a missing window or any other widget makes this a no-op.
    if (auto* dialog = qobject_cast<DialogWindow*>(found ? found->widget.data() : nullptr))
        dialog->endRun(result);
}

void SetWindowSize(int32_t window, int32_t height, int32_t width) {
    BeginFacadeCall();
    FacadeWindow* found = FindOrWarn(window);
    if (!found) return;
    // Kept for the next zoom; zoomed, the window shows its pictures whole.
    found->sizeAsked = QSize(width, height);
    found->widget->resize(SizeAtZoom(*found, found->sizeAsked));
}

void PlaceWindow(int32_t window, int32_t leftRule, int32_t topRule) {
    BeginFacadeCall();
    FacadeWindow* found = FindOrWarn(window);
    if (!found) return;
    QWidget* widget = found->widget;
    // topRule 2 gives y = -20 and 3 puts the bottom edge 40 above the screen's bottom; any other
    // value is used minus 40, so 100 gives 60.
    int32_t top = topRule == 2 ? -20 : topRule == 3 ? ScreenHeight() - widget->height() - 40 : topRule - 40;
    // leftRule 2 gives x = 0 and 1 centres the window; with a 1280-wide screen and a 400-wide
    // window, x = 640 - 200 = 440. Any other value is used as is.
    int32_t left = leftRule == 2 ? 0 : leftRule == 1 ? ScreenWidth() / 2 - widget->width() / 2 : leftRule;
    widget->move(left, top);
}

void MoveWindowTo(int32_t window, int32_t top, int32_t left) {
    BeginFacadeCall();
    // The arguments come in as (top, left) but PlaceFrameAt takes them as (left, top).
    if (FacadeWindow* found = FindOrWarn(window)) PlaceFrameAt(*found->widget, left, top);
}

void ShowWindow(int32_t window) {
    BeginFacadeCall();
    if (FacadeWindow* found = WindowRegistry::instance().find(window)) {
        SelectionWritable().currentWindow = window;
        found->widget->show();
    }
}

void HideWindow(int32_t window) {
    BeginFacadeCall();
    if (FacadeWindow* found = FindOrWarn(window)) found->widget->hide();
}

void GetWindowRect(int32_t window) {
    BeginFacadeCall();
    FacadeWindow* found = FindOrWarn(window);
    if (!found) return;
    QRect frame = found->widget->geometry();
    // The rectangle is stored as top, left, bottom, right. A frame at x 10, y 20 sized 300×200
    // gives {20, 10, 220, 310}.
    Shared().ControlRect
        = { frame.top(), frame.left(), frame.top() + frame.height(), frame.left() + frame.width() };
}

void UpdateWindow() {
    BeginFacadeCall();
    // Repaints the current window at once, with no WindowNotFound report when it is gone.
    if (FacadeWindow* found = WindowRegistry::instance().find(Selection().currentWindow))
        found->widget->repaint();
}

} // namespace bandex
