// Which control of a window holds the keyboard focus.

#include "facade/facade.h"
#include "facade/window_registry.h"

#include <QWidget>

namespace bandex {

int32_t FocusedControl(int32_t window) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    if (!found || !found->widget) return 0;
    // A window that is not active keeps the widget that will get the focus back.
    const Component* component = found->findByWidget(found->widget->focusWidget());
    return component ? component->number : 0;
}

} // namespace bandex
