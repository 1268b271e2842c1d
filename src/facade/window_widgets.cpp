#include "facade/window_widgets.h"

#include "facade/facade.h"
#include "facade/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

namespace bandex {

DialogWindow::DialogWindow(int number)
    : QDialog(nullptr)
    , m_number(number) { }

void DialogWindow::endRun(int result) {
    if (auto* window = WindowRegistry::instance().findByWidget(this)) window->modalResult = result;
    QDialog::done(result);
}

void DialogWindow::done(int result) {
    endRun(result);
}

void DialogWindow::reject() {
    // Escape or the close box ends the run as Cancel does.
    endRun(2);
}

void DialogWindow::mousePressEvent(QMouseEvent* event) {
    auto* window = WindowRegistry::instance().findByWidget(this);
    if (window && window->clickEnds && event->button() == Qt::LeftButton) {
        Shared().ModalItem = m_number;
        endRun(3);
        return;
    }
    QDialog::mousePressEvent(event);
}

MainWindowWidget::MainWindowWidget(int number)
    : QMainWindow(nullptr)
    , m_number(number) { }

void MainWindowWidget::closeEvent(QCloseEvent* event) {
    // Closing the workbench ends the program, as Exit does.
    event->accept();
    QApplication::quit();
}

} // namespace bandex
