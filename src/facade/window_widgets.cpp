#include "facade/window_widgets.h"

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace bandex {

DialogWindow::DialogWindow(int number)
    : QDialog(nullptr)
    , m_number(number) { }

void DialogWindow::endRun(int result) {
    auto* window = WindowRegistry::instance().findByWidget(this);
    if (window && !window->inModalRun && Hooks().windowDismissed) {
        // A window shown without a modal run (the photograph) is put away by the logic.
        const int32_t number = window->number;
        try {
            if (Hooks().windowDismissed(number)) return;
        } catch (const ProgramQuit&) {
            return;
        }
    }
    if (window) window->modalResult = result;
    QDialog::done(result);
}

void DialogWindow::done(int result) {
    endRun(result);
}

void DialogWindow::reject() {
    // Escape or the close box ends the run as Cancel does.
    endRun(kRunEndedCancel);
}

namespace {

// The control that takes the focus when the window opens: the first in the
// tab order that can take it now.
QWidget* FirstFocusable(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) return w;
    return nullptr;
}

} // namespace

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Enter presses the button that holds the focus. When that would be a
    // button other than the default one (Gel Info's "Show size markers", say),
    // the window opens with the focus on its default button instead, so that
    // Enter does what the default button does.
    QPushButton* defaultButton = nullptr;
    for (auto* button : findChildren<QPushButton*>())
        if (button->isDefault()) defaultButton = button;
    if (!defaultButton || !defaultButton->isVisibleTo(this) || !defaultButton->isEnabled()) return;
    QWidget* current = focusWidget();
    if (!current) current = FirstFocusable(this);
    auto* otherButton = qobject_cast<QPushButton*>(current);
    if (otherButton && otherButton != defaultButton) defaultButton->setFocus(Qt::OtherFocusReason);
}

void DialogWindow::mousePressEvent(QMouseEvent* event) {
    auto* window = WindowRegistry::instance().findByWidget(this);
    if (window && window->clickEnds && event->button() == Qt::LeftButton) {
        Shared().ModalItem = m_number;
        endRun(kRunEndedByControl);
        return;
    }
    QDialog::mousePressEvent(event);
}

MainWindowWidget::MainWindowWidget(int number)
    : QMainWindow(nullptr)
    , m_number(number) { }

void MainWindowWidget::closeEvent(QCloseEvent* event) {
    // Closing the workbench ends the program as Exit does, asking first as
    // Exit does; when the logic returns, the student chose to stay.
    if (Hooks().mainWindowClosing) {
        try {
            Hooks().mainWindowClosing();
            event->ignore();
            return;
        } catch (const ProgramQuit&) {
            event->accept();
            return;
        }
    }
    event->accept();
    QApplication::quit();
}

} // namespace bandex
