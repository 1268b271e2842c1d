// The Alt letters of the main window's menu bar: a letter that two menus
// share opens the one that is shown.

#include "facade/menu_letters.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace bandex {
namespace {

// Opens the menu with its first item that can be chosen lit, as the bar
// opens a menu for its letter.
void Open(QMenuBar& bar, QAction& title) {
    bar.setActiveAction(&title);
    QMenu* menu = title.menu();
    if (!menu) return;
    for (QAction* item : menu->actions())
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            menu->setActiveAction(item);
            return;
        }
}

class SharedLetters : public QObject {
public:
    explicit SharedLetters(QMenuBar& bar)
        : QObject(&bar) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        // A letter of one menu alone reaches it as usual.
        if (!shortcut->isAmbiguous()) return false;
        auto* bar = static_cast<QMenuBar*>(watched);
        QAction* shown = nullptr;
        bool shared = false;
        for (QAction* title : bar->actions()) {
            if (!title->menu() || QKeySequence::mnemonic(title->text()) != shortcut->key()) continue;
            shared = true;
            if (title->isVisible() && !shown) shown = title;
        }
        if (!shared) return false;
        if (shown && shown->isEnabled()) Open(*bar, *shown);
        return true;
    }
};

} // namespace

void OpenShownMenuOnSharedLetters(QMenuBar& bar) {
    bar.installEventFilter(new SharedLetters(bar));
}

} // namespace bandex
