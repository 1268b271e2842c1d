// SetMenuItem: show, hide, enable, check and caption the main window's menu
// items, addressed by group and position or by an item's own number.

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QAction>
#include <QMenu>

namespace bandex {
namespace {

using menu::MenuAttribute;

// Attribute values outside the enum fall to default and change nothing.
void Apply(QAction* action, int32_t attribute, int32_t value) {
    switch (static_cast<MenuAttribute>(attribute)) {
    case MenuAttribute::Checked:
        // The action is made checkable first, because Qt ignores setChecked on an action that is
        // not checkable.
        action->setCheckable(true);
        action->setChecked(value != 0);
        break;
    case MenuAttribute::Enabled:
        action->setEnabled(value != 0);
        break;
    case MenuAttribute::Caption:
        action->setText(MenuCaptionWithKey(*action, QString::fromStdString(Shared().TextBuffer)));
        break;
    case MenuAttribute::ShownWithCaption:
        // Only the hidden and shown values act. Any other value leaves the item as it is.
        if (value == menu::kItemHidden) {
            action->setVisible(false);
        } else if (value == menu::kItemShown) {
            action->setVisible(true);
            action->setText(MenuCaptionWithKey(*action, QString::fromStdString(Shared().TextBuffer)));
        }
        break;
    default:
        break;
    }
}

} // namespace

// Qt shows the text after a tab in the menu's shortcut column, so the key text stays right-aligned
// when the caption changes.
QString MenuCaptionWithKey(const QAction& action, const QString& caption) {
    const QString key = action.property(kMenuKeyTextProperty).toString();
    return key.isEmpty() ? caption : caption + QLatin1Char('\t') + key;
}

void SetMenuItem(int32_t group, int32_t item, int32_t attribute, int32_t value) {
    BeginFacadeCall();
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    if (!main) return;
    // A nonzero group addresses a menu and its items. Otherwise item is the number of the entry
    // itself: group 0, item 42 acts on component 42.
    int32_t target = group != 0 ? group : item;
    for (auto& component : main->components) {
        QAction* matched = component.action();
        if (!matched || !component.isMenuItem() || component.number != target) continue;
        // The whole-menu values act on the matched entry itself and take priority over any
        // position.
        if (item == menu::kHideWhole) {
            matched->setVisible(false);
            continue;
        }
        if (item == menu::kShowWhole) {
            matched->setVisible(true);
            continue;
        }
        QAction* acted = matched;
        // Positions count from 1 and include separators, because they are actions too: item 1 is
        // actions().at(0). Positions out of range are skipped.
        if (group != 0 && item != 0) {
            QMenu* menu = matched->menu();
            if (!menu || item < 1 || item > menu->actions().size()) continue;
            acted = menu->actions().at(item - 1);
        }
        Apply(acted, attribute, value);
    }
}

} // namespace bandex
