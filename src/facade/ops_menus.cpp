// SetMenuItem: show, hide, enable, check and caption the main window's menu
// items, addressed by group and position or by an item's own number.

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QAction>
#include <QMenu>

namespace bandex {
namespace {

void Apply(QAction* action, int32_t attribute, int32_t value) {
    switch (attribute) {
    case 1:
        action->setCheckable(true);
        action->setChecked(value != 0);
        break;
    case 2:
        action->setEnabled(value != 0);
        break;
    case 3:
        action->setText(QString::fromStdString(Shared().TextBuffer));
        break;
    case 12:
        if (value == -1) {
            action->setVisible(false);
        } else if (value == 0) {
            action->setVisible(true);
            action->setText(QString::fromStdString(Shared().TextBuffer));
        }
        break;
    default:
        break;
    }
}

} // namespace

void SetMenuItem(int32_t group, int32_t item, int32_t attribute, int32_t value) {
    BeginFacadeCall();
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    if (!main) return;
    int32_t target = group != 0 ? group : item;
    for (auto& component : main->components) {
        QAction* matched = component.action();
        if (!matched || !component.isMenuItem() || component.number != target) continue;
        if (item == -2) {
            matched->setVisible(false);
            continue;
        }
        if (item == -1) {
            matched->setVisible(true);
            continue;
        }
        QAction* acted = matched;
        if (group != 0 && item != 0) {
            QMenu* menu = matched->menu();
            if (!menu || item < 1 || item > menu->actions().size()) continue;
            acted = menu->actions().at(item - 1);
        }
        Apply(acted, attribute, value);
    }
}

} // namespace bandex
