#include "facade/tool_windows.h"

#include "facade/window_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QWindow>
#include <functional>
#include <vector>

namespace bandex {
namespace {

// The action can be chosen now: it is shown and enabled, and so is every
// menu that holds it.
bool Offered(const QAction& action) {
    if (!action.isVisible() || !action.isEnabled()) return false;
    for (QObject* holder : action.associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder); menu && !Offered(*menu->menuAction())) return false;
    return true;
}

QMainWindow* MainWidget() {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    return main ? qobject_cast<QMainWindow*>(main->widget.data()) : nullptr;
}

// The keys a window answers itself: its buttons' keys (Alt letters
// included), its own actions (the picture commands), the keys lent to it
// earlier, and on the main window its menus' keys and Alt letters.
std::vector<QKeySequence> KeysTaken(const FacadeWindow& window) {
    std::vector<QKeySequence> keys;
    QWidget* widget = window.widget;
    for (auto* button : widget->findChildren<QAbstractButton*>())
        if (!button->shortcut().isEmpty()) keys.push_back(button->shortcut());
    for (QAction* action : widget->actions())
        if (!action->shortcut().isEmpty()) keys.push_back(action->shortcut());
    for (auto* lent : widget->findChildren<QShortcut*>()) keys.push_back(lent->key());
    for (const Component& c : window.components) {
        if (!c.isMenuItem() || !c.action()) continue;
        if (!c.action()->shortcut().isEmpty()) keys.push_back(c.action()->shortcut());
        if (c.kind == ControlKind::Menu) keys.push_back(QKeySequence::mnemonic(c.action()->text()));
    }
    return keys;
}

bool Taken(const std::vector<QKeySequence>& keys, const QKeySequence& key) {
    for (const QKeySequence& taken : keys)
        if (taken.matches(key) == QKeySequence::ExactMatch) return true;
    return false;
}

// Lends a key to a window: while it is active, the key runs `act`. The key
// goes when `lender` (the window that has the command) goes.
void Lend(FacadeWindow& to, const QKeySequence& key, QObject* lender, std::function<void()> act) {
    if (key.isEmpty() || Taken(KeysTaken(to), key)) return;
    auto* shortcut = new QShortcut(key, to.widget);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, shortcut, std::move(act));
    if (lender != to.widget.data())
        QObject::connect(lender, &QObject::destroyed, shortcut, &QObject::deleteLater);
}

// The main window's first item with these keys that can be chosen now.
void ChooseMenuItem(const QKeySequence& key) {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    if (!main) return;
    for (const Component& c : main->components)
        if (QAction* action = c.action();
            action && c.kind != ControlKind::Menu && action->shortcuts().contains(key)) {
            if (!Offered(*action)) continue;
            action->trigger();
            return;
        }
}

// Opens the main window's menu whose Alt letter this is, where it is offered.
void OpenMenu(const QKeySequence& letter) {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    QMainWindow* widget = MainWidget();
    if (!main || !widget) return;
    for (const Component& c : main->components)
        if (QAction* title = c.action(); title && c.kind == ControlKind::Menu
            && QKeySequence::mnemonic(title->text()) == letter && Offered(*title)) {
            widget->menuBar()->setActiveAction(title);
            return;
        }
}

// The keys of a window's buttons (its catalogue shortcuts) lent to another.
void LendButtonKeys(FacadeWindow& from, FacadeWindow& to) {
    for (const Component& c : from.components) {
        auto* button = qobject_cast<QAbstractButton*>(c.widget());
        if (!button || c.shortcut.isEmpty()) continue;
        QPointer<QAbstractButton> pressed(button);
        Lend(to, c.shortcut, from.widget, [pressed] {
            if (pressed && pressed->isVisible() && pressed->isEnabled()) pressed->animateClick();
        });
    }
}

// A tool window answers the main window's keys: its menu items' shortcuts
// and its menus' Alt letters (where the tool window has no key of that
// name itself), and the keys of the other tool windows' buttons; the main
// window and the other tool windows answer the keys of its buttons.
void ShareKeys(FacadeWindow& tool) {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    if (!main) return;
    for (const Component& c : main->components) {
        QAction* action = c.action();
        if (!action || !c.isMenuItem()) continue;
        if (c.kind == ControlKind::Menu) {
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            Lend(tool, letter, main->widget, [letter] { OpenMenu(letter); });
        } else {
            // Every key of the item (Zoom in answers Ctrl++ and Ctrl+=).
            for (const QKeySequence& key : action->shortcuts())
                Lend(tool, key, main->widget, [key] { ChooseMenuItem(key); });
        }
    }
    for (const auto& other : WindowRegistry::instance().windows()) {
        if (other.get() == &tool || !other->widget || !(other->isMain || other->isTool)) continue;
        LendButtonKeys(*other, tool);
        LendButtonKeys(tool, *other);
    }
}

// The main or tool window that was active last: a dialog opened just after
// another one closed (a question after a file dialog) still belongs above
// the window the student was using, which may not be active again yet.
QPointer<QWidget>& LastActive() {
    static QPointer<QWidget> window;
    return window;
}

bool Usable(QWidget* window) {
    return window && window->isVisible() && WindowRegistry::instance().findByWidget(window);
}

} // namespace

void InstallActiveWindowTracker() {
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focused) {
        for (const auto& window : WindowRegistry::instance().windows())
            if ((window->isMain || window->isTool) && window->widget
                && window->widget->windowHandle() == focused)
                LastActive() = window->widget.data();
    });
}

void MakeToolWindow(FacadeWindow& window) {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    if (window.isTool || !main || &window == main) return;
    QWidget* widget = window.widget;
    // A tool window rather than a dialog of its own: no stay-on-top hint, so
    // the window manager keeps it above the main window only.
    widget->setWindowFlags(
        (widget->windowFlags() & ~Qt::WindowType_Mask & ~Qt::WindowStaysOnTopHint) | Qt::Tool);
    widget->winId();
    main->widget->winId();
    widget->windowHandle()->setTransientParent(main->widget->windowHandle());
    window.isTool = true;
    ShareKeys(window);
}

QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    if (QWidget* active = QApplication::activeWindow(); Usable(active)) return active;
    if (Usable(LastActive())) return LastActive();
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    return main ? main->widget.data() : nullptr;
}

void PlaceAboveOwner(QWidget& dialog) {
    QWidget* owner = DialogOwner();
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!owner || owner == &dialog) return;
    dialog.winId();
    owner->winId();
    dialog.windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace bandex
