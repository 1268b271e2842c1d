/*
 * Builds the main window's status bar as one stretching plain-text label and a checkable action
 * that shows or hides the whole bar. Later calls find both again by object name under the
 * registered main window. AddStatusLine runs once while the main window is being made.
 * StatusLineLabel, StatusLineToggle and SetStatusLine look the widgets up through WindowRegistry
 * on every call, so they give nothing when there is no main window or it is not a QMainWindow.
 * SetStatusLine copies the shared text buffer onto the label.
 */
#include "facade/status_line.h"

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace bandex {
namespace {

// These object names are the only way the later lookups find the label and the action, and
// findChild returns just one match, so no other child of the main window may share them.
const char* const kLineName = "bandexNextStep";
const char* const kToggleName = "bandexNextStepToggle";

QMainWindow* MainWidget() {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    return main ? qobject_cast<QMainWindow*>(main->widget.data()) : nullptr;
}

// A menu holding only the command, opened where the user asked for it.
void PopUpToggle(QWidget* over, QAction* toggle, const QPoint& at) {
    auto* menu = new QMenu(over);
    // Deleted when closed, so the new menu made for each right-click does not pile up under the
    // widget; the action belongs to the window and outlives the menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(toggle);
    menu->popup(over->mapToGlobal(at));
}

} // namespace

int AddStatusLine(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    bar->setAccessibleName(QObject::tr("Next step"));
    auto* line = new QLabel(bar);
    line->setObjectName(kLineName);
    line->setTextFormat(Qt::PlainText);
    bar->addWidget(line, 1);

    auto* toggle = new QAction(QObject::tr("Show the next-step line"), &window);
    toggle->setObjectName(kToggleName);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    QObject::connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
    // For the bar and the menu bar alike, the default context menu gives way to the one-item
    // pop-up, placed by mapping the click from widget to global coordinates.
    for (QWidget* over : { static_cast<QWidget*>(bar), static_cast<QWidget*>(window.menuBar()) }) {
        over->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(over, &QWidget::customContextMenuRequested, toggle,
            [over, toggle](const QPoint& at) { PopUpToggle(over, toggle, at); });
    }
    // Taken from the bar's size hint before the window is shown; the caller adds it to the design
    // and menu-bar heights when it sizes the window.
    return bar->sizeHint().height();
}

QLabel* StatusLineLabel() {
    QMainWindow* window = MainWidget();
    return window ? window->findChild<QLabel*>(kLineName) : nullptr;
}

QAction* StatusLineToggle() {
    QMainWindow* window = MainWidget();
    return window ? window->findChild<QAction*>(kToggleName) : nullptr;
}

void SetStatusLine() {
    BeginFacadeCall();
    QLabel* line = StatusLineLabel();
    if (!line) return;
    const QString text = QString::fromStdString(Shared().TextBuffer);
    // Unchanged text returns early, so screen readers do not hear the same sentence again.
    if (line->text() == text) return;
    // The line is called by what it says: the new name is announced (once;
    // the label then sends no event of its own).
    line->setAccessibleName(text);
    line->setText(text);
}

} // namespace bandex
