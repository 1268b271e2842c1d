// MoveControl: placing a control; the drags come with the drag loop.

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QWidget>

namespace bandex {

void MoveControl(int32_t top, int32_t left, int32_t mode) {
    BeginFacadeCall();
    FacadeWindow* owner = nullptr;
    Component* component = SelectedComponent(&owner);
    QWidget* widget = component ? component->widget() : nullptr;
    if (!widget) return;
    switch (static_cast<uint32_t>(mode)) {
    case 0:
    case 1:
        widget->move(left, top);
        Shared().MovedRect = WindowRectOf(*owner, widget);
        if (mode == 1) widget->repaint();
        break;
    default:
        break;
    }
}

} // namespace bandex
