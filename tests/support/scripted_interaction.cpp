/*
 * Drives the program's widgets with synthesised mouse and key events, and answers its modal
 * windows, file dialogs, print dialogs and replace questions from queues a test fills beforehand.
 * Each answer built with inWindow() is a list of actions for one window number; runModal() takes
 * answers from the front in order and applies their actions until the window's modalResult becomes
 * nonzero. Every request is recorded, and an unexpected window, a missing answer or an action that
 * throws becomes a recorded failure with a cancel-like result rather than an exception reaching
 * the program.
 */
#include "support/scripted_interaction.h"

#include "facade/window_registry.h"
#include "facade/window_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace bandex {
namespace {

// Null when the window has no such control; callers turn that into an error naming both numbers.
QWidget* ControlWidget(FacadeWindow& window, int32_t control) {
    Component* component = window.findControl(control);
    return component ? component->widget() : nullptr;
}

std::string Describe(int32_t window, int32_t control) {
    return "window " + std::to_string(window) + " has no control " + std::to_string(control);
}

} // namespace

void ClickWidget(QWidget* widget) {
    // Check boxes and radio buttons react only on their box and caption: aim
    // at the box. Anything else is clicked in its middle.
    bool boxed = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    // A 100-pixel-wide check box is hit at x 8, a 10-pixel one at x 5; other widgets at their
    // exact middle.
    QPointF centre(boxed ? std::min(8, widget->width() / 2) : widget->width() / 2.0, widget->height() / 2.0);
    QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(
        QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

namespace {

QMouseEvent* MouseEvent(QEvent::Type type, QPointF local, QPointF global, Qt::MouseButtons buttons) {
    // A move carries no button of its own, only the held buttons; press and release name the left
    // button. The caller owns the event.
    return new QMouseEvent(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        buttons, Qt::NoModifier);
}

} // namespace

void DragAt(QWidget* area, QPoint from, const std::vector<QPoint>& path) {
    DragAt(area, from, path, {});
}

void DragAt(QWidget* area, QPoint from, const std::vector<QPoint>& path,
    const std::function<void(std::size_t)>& watch) {
    // The child under the press point receives the whole drag even where the path leaves it; it is
    // guarded because queued events may outlive it.
    QPointer<QWidget> target = area->childAt(from);
    if (!target) target = area;
    // Points are given in area coordinates and converted when queued, so every event's position is
    // relative to the target.
    auto local = [target, area](QPoint p) { return QPointF(target->mapFrom(area, p)); };
    auto global = [area](QPoint p) { return QPointF(area->mapToGlobal(p)); };
    // Each event is made when it is delivered: mouse events of one device
    // share their point, so an event made early would report the place of
    // the last one made.
    auto later = [target](QEvent::Type type, QPointF at, QPointF globalAt) {
        QMetaObject::invokeMethod(
            qApp,
            [=] {
                // A target deleted while the event waited gets nothing.
                if (!target) return;
                // Moves report the left button held; the release reports none.
                std::unique_ptr<QMouseEvent> event(MouseEvent(
                    type, at, globalAt, type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton));
                QApplication::sendEvent(target, event.get());
            },
            Qt::QueuedConnection);
    };
    // The cursor goes to the press first (the platform may queue a move of
    // its own for that); the moves and the release then wait in the queue, as
    // a user's would while the press is handled and a drag it starts runs.
    // A watch waits in the same queue right behind its move.
    QCursor::setPos(global(from).toPoint());
    // Delivers whatever setPos may have posted, so the drag's own events are queued behind it.
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < path.size(); ++i) {
        later(QEvent::MouseMove, local(path[i]), global(path[i]));
        if (watch)
            QMetaObject::invokeMethod(
                qApp, [watch, i] { watch(i); }, Qt::QueuedConnection);
    }
    // With an empty path the release lands where the press did, which is how ClickAt makes a
    // click.
    QPoint end = path.empty() ? from : path.back();
    later(QEvent::MouseButtonRelease, local(end), global(end));
    QMouseEvent press(
        QEvent::MouseButtonPress, local(from), global(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The press is sent only after the rest is queued, so if its handler runs an event loop of its
    // own, the moves and the release are delivered inside it.
    QApplication::sendEvent(target, &press);
    // Delivers whatever is still queued once the press has been handled.
    QCoreApplication::sendPostedEvents();
}

void ClickAt(QWidget* area, int x, int y) {
    DragAt(area, QPoint(x, y), {});
}

void PressKey(QWidget* widget, int qtKey, const std::string& text) {
    // Press and release both carry the text and are sent straight to this widget, not to whichever
    // has focus.
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString::fromStdString(text));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString::fromStdString(text));
    QApplication::sendEvent(widget, &release);
}

void TypeText(QWidget* widget, const std::string& text) {
    widget->setFocus();
    // One key per character, characters beyond the 16-bit range included.
    for (char32_t c : QString::fromStdString(text).toUcs4()) {
        const QString typed = QString::fromUcs4(&c, 1);
        // A letter becomes the key of its capital's code point: 'b' gives Qt::Key_A + 1, that is
        // Qt::Key_B; any other character uses its own code point as the key.
        int key = QChar::isLetter(c) ? Qt::Key_A + (QChar::toUpper(c) - 'A') : int(c);
        PressKey(widget, key, typed.toStdString());
    }
}

void MakeActive(QWidget* widget) {
    QWidget* top = widget->window();
    if (QApplication::activeWindow() == top) return;
    top->activateWindow();
    // Throws when activation does not arrive within QTest's wait.
    if (!QTest::qWaitForWindowActive(top)) throw std::runtime_error("the window could not be made active");
}

void KeyToWindow(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers) {
    MakeActive(window);
    // Sent through the window handle, the key takes the path a real key does and reaches whichever
    // widget has focus.
    QTest::keyClick(window->window()->windowHandle(), static_cast<Qt::Key>(qtKey), modifiers);
}

void ClickWithKeys(FacadeWindow& window, int32_t control, Qt::KeyboardModifiers keys) {
    QWidget* target = window.findControl(control)->widget();
    QWindow* handle = window.widget->windowHandle();
    if (!QTest::qWaitForWindowExposed(handle)) throw std::runtime_error("the window is not shown");
    // The control's centre in the window's own coordinates, which is what a click on the window
    // handle expects.
    const QPoint at = target->mapTo(window.widget.data(), target->rect().center());
    QTest::mouseClick(handle, Qt::LeftButton, keys, at);
}

ScriptedInteraction::Answer& ScriptedInteraction::Answer::act(std::function<void(FacadeWindow&)> action) {
    m_actions.push_back(std::move(action));
    return *this;
}

// tick and choose click the control exactly as press does.
ScriptedInteraction::Answer& ScriptedInteraction::Answer::tick(int32_t control) {
    return press(control);
}

ScriptedInteraction::Answer& ScriptedInteraction::Answer::choose(int32_t control) {
    return press(control);
}

ScriptedInteraction::Answer& ScriptedInteraction::Answer::press(int32_t control) {
    return act([control](FacadeWindow& window) {
        QWidget* widget = ControlWidget(window, control);
        // The exception is caught in runModal and recorded as a failure.
        if (!widget) throw std::runtime_error(Describe(window.number, control));
        ClickWidget(widget);
    });
}

ScriptedInteraction::Answer& ScriptedInteraction::Answer::pressWindow() {
    return act([](FacadeWindow& window) { ClickWidget(window.widget); });
}

ScriptedInteraction::Answer& ScriptedInteraction::Answer::type(int32_t control, const std::string& text) {
    return act([control, text](FacadeWindow& window) {
        QWidget* widget = ControlWidget(window, control);
        if (!widget) throw std::runtime_error(Describe(window.number, control));
        TypeText(widget, text);
    });
}

ScriptedInteraction::Answer& ScriptedInteraction::Answer::selectLine(int32_t control, int line) {
    return act([control, line](FacadeWindow& window) {
        QWidget* widget = ControlWidget(window, control);
        // Sets the current row or index directly rather than clicking; any other kind of control
        // is an error.
        if (auto* list = qobject_cast<QListWidget*>(widget))
            list->setCurrentRow(line);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(line);
        else
            throw std::runtime_error(Describe(window.number, control) + " of a list kind");
    });
}

ScriptedInteraction::Answer& ScriptedInteraction::Answer::scrollTo(int32_t control, int position) {
    return act([control, position](FacadeWindow& window) {
        auto* bar = qobject_cast<QScrollBar*>(ControlWidget(window, control));
        if (!bar) throw std::runtime_error(Describe(window.number, control) + " of the scroll bar kind");
        // Moves the slider programmatically, with no click on the bar.
        bar->setSliderPosition(position);
    });
}

ScriptedInteraction::ScriptedInteraction() = default;
ScriptedInteraction::~ScriptedInteraction() = default;

ScriptedInteraction::Answer& ScriptedInteraction::inWindow(int32_t window) {
    // Answers are used in the order added, and runModal expects the front one to name the window
    // being run.
    m_answers.emplace_back();
    m_answers.back().m_window = window;
    return m_answers.back();
}

void ScriptedInteraction::answerPrint(std::optional<std::string> pdfPath) {
    // nullopt scripts a cancelled print dialog.
    m_prints.push_back(std::move(pdfPath));
}

void ScriptedInteraction::answerReplace(bool replace) {
    m_replaces.push_back(replace);
}

void ScriptedInteraction::answerFile(std::optional<std::string> path) {
    m_files.push_back(std::move(path));
}

void ScriptedInteraction::fail(std::string message) {
    m_failures.push_back(std::move(message));
}

int ScriptedInteraction::runModal(FacadeWindow& window) {
    m_runs.push_back(window.number);
    // Reset so that an earlier run's result cannot end this one before any answer is applied.
    window.modalResult = 0;
    auto* dialog = qobject_cast<DialogWindow*>(window.widget.data());
    if (!dialog) {
        fail("window " + std::to_string(window.number) + " cannot run modally");
        return 2;
    }
    dialog->show();
    // Answers for this window are applied one after another until one of
    // them ends the run (some buttons keep a window open).
    while (window.modalResult == 0) {
        if (m_answers.empty()) {
            fail("window " + std::to_string(window.number) + " ran modally with no scripted answer");
            dialog->hide();
            return 2;
        }
        Answer answer = std::move(m_answers.front());
        // Popped before it is checked, so a mismatched answer is used up as well.
        m_answers.pop_front();
        if (answer.m_window != window.number) {
            fail("expected window " + std::to_string(answer.m_window) + " to run modally, but window "
                + std::to_string(window.number) + " did");
            dialog->hide();
            return 2;
        }
        try {
            for (auto& action : answer.m_actions) action(window);
        } catch (const std::exception& error) {
            fail(error.what());
            dialog->hide();
            return 2;
        }
    }
    dialog->hide();
    return window.modalResult;
}

void ScriptedInteraction::showMessage(MessageIcon icon, const std::string& text) {
    m_messages.push_back({ icon, text });
}

std::optional<std::string> ScriptedInteraction::askFile(bool save, const std::string& initialName) {
    m_fileDialogs.push_back({ save, initialName });
    // A missing answer records a failure and behaves as a cancelled dialog.
    if (m_files.empty()) {
        fail("a file dialog opened with no scripted answer");
        return std::nullopt;
    }
    auto answer = std::move(m_files.front());
    m_files.pop_front();
    return answer;
}

bool ScriptedInteraction::choosePrinter(QPrinter& printer) {
    ++m_printDialogs;
    if (m_prints.empty()) {
        fail("a print dialog opened with no scripted answer");
        return false;
    }
    auto answer = std::move(m_prints.front());
    m_prints.pop_front();
    // nullopt is a cancelled print dialog; otherwise the printing goes to a PDF at the given path.
    if (!answer) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*answer));
    return true;
}

bool ScriptedInteraction::confirmReplace(const std::string& path) {
    m_replaceQuestions.push_back(path);
    if (m_replaces.empty()) {
        fail("asked whether to replace " + path + " with no scripted answer");
        // A missing answer declines the replacement.
        return false;
    }
    const bool replace = m_replaces.front();
    m_replaces.pop_front();
    return replace;
}

} // namespace bandex
