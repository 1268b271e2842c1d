// Facade operations on controls: lookup, show and hide, enable, destroy,
// templates, and the operations on the selected control.

#include "core/graphics/colour_codes.h"
#include "facade/controls.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollArea>

namespace bandex {
namespace {

// Clearing the stored window and object makes SelectedComponent return null until a lookup
// succeeds again. The current window number is left as it is.
void ClearSelection() {
    auto& selection = SelectionWritable();
    selection.found = false;
    selection.selectedIndex = 0;
    SelectedInternal() = {};
}

// Index 0 is reported as 999, and every other index as itself: the first component gives 999, the
// third gives 2.
int32_t IndexForSelection(int index) {
    return index == 0 ? 999 : index;
}

// The panel that holds a control, when its parent is one of the window's panels.
Component* ParentPanel(FacadeWindow& window, QWidget* widget) {
    // A panel is returned only when the parent is registered with the window and is of kind Panel.
    // A null widget, or a parent that is not a panel, gives null.
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    Component* panel = parent ? window.findByWidget(parent) : nullptr;
    return panel && panel->kind == ControlKind::Panel ? panel : nullptr;
}

// The defaults hold for a component without a widget: hidden, enabled, unchecked, no resource id.
// Enabled is reported as 1 or -1, not 1 or 0. Only radio buttons report a checked state.
void FillSelectionDetails(int32_t window, int32_t control, const Component& component) {
    auto& selection = SelectionWritable();
    selection.windowNumber = window;
    selection.controlNumber = control;
    selection.visible = 0;
    selection.enabled = 1;
    selection.checked = 0;
    selection.resId = 0;
    if (QWidget* widget = component.widget()) {
        selection.visible = widget->isHidden() ? 0 : 1;
        selection.enabled = widget->isEnabled() ? 1 : -1;
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) selection.checked = radio->isChecked() ? 1 : 0;
        if (auto* label = qobject_cast<Tlabelp*>(widget)) selection.resId = label->resID;
    }
}

} // namespace

QWidget* ClientArea(const FacadeWindow& window) {
    // For a main window the client area is its central widget. Any other window is its own client
    // area.
    if (auto* main = qobject_cast<QMainWindow*>(window.widget.data())) return main->centralWidget();
    return window.widget;
}

Rect WindowRectOf(const FacadeWindow& window, QWidget* widget) {
    QWidget* client = ClientArea(window);
    // A widget placed directly in the client area already has its position relative to it. A
    // deeper widget has its origin mapped up through its parents to the client.
    QPoint topLeft
        = widget->parentWidget() == client || !client ? widget->pos() : widget->mapTo(client, QPoint(0, 0));
    // In the window's own pixels, whatever its zoom.
    return ToWindowRect(window, topLeft, widget->size());
}

// The owner is written even when the window is not found, so callers can test it. A failure at
// either the window or the control clears the selection.
Component* LookUpControl(int32_t window, int32_t control, FacadeWindow** owner) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    if (owner) *owner = found;
    if (!found) {
        ClearSelection();
        return nullptr;
    }
    // The current window is recorded before the control is searched for, so it stays set even when
    // the control number does not exist.
    SelectionWritable().currentWindow = window;
    Component* component = found->findControl(control);
    if (!component) {
        ClearSelection();
        return nullptr;
    }
    SelectionWritable().found = true;
    SelectedInternal() = { window, component->object };
    // Only components with widgets update ControlRect, so a lookup of a menu action leaves the
    // previous rectangle in place.
    if (QWidget* widget = component->widget()) Shared().ControlRect = WindowRectOf(*found, widget);
    if (component->kind == ControlKind::Memo) HelpMemo() = component->object;
    return component;
}

// The selection is resolved again on every call, from the window number and the object. A window
// closed since the selection was made gives null.
Component* SelectedComponent(FacadeWindow** owner) {
    const auto& selected = SelectedInternal();
    if (!selected.object) return nullptr;
    FacadeWindow* window = WindowRegistry::instance().find(selected.window);
    if (owner) *owner = window;
    return window ? window->findByWidget(selected.object) : nullptr;
}

void SelectControl(int32_t window, int32_t control, int32_t byPosition) {
    BeginFacadeCall();
    // A position of 1 treats control as a 0-based index into the window's components and skips
    // LookUpControl. No selected index, details or ControlRect are set on that path.
    if (byPosition == 1) {
        FacadeWindow* found = WindowRegistry::instance().find(window);
        // With three components only positions 0 to 2 are accepted. Anything else clears the
        // selection.
        if (!found || control < 0 || control >= static_cast<int32_t>(found->components.size())) {
            ClearSelection();
            return;
        }
        SelectionWritable().currentWindow = window;
        SelectionWritable().found = true;
        SelectedInternal() = { window, found->components[control].object };
        return;
    }
    FacadeWindow* owner = nullptr;
    Component* component = LookUpControl(window, control, &owner);
    if (!component) return;
    // The position is read from the window's list after the lookup by number and passed through
    // IndexForSelection.
    SelectionWritable().selectedIndex = IndexForSelection(owner->indexOf(component));
    FillSelectionDetails(window, control, *component);
}

void SelectControlFocus(int32_t window, int32_t control) {
    SelectControl(window, control, 0);
    Component* component = SelectedComponent();
    if (!component) return;
    auto* edit = qobject_cast<QLineEdit*>(component->widget());
    FacadeWindow* owner = WindowRegistry::instance().find(window);
    // In a window not shown yet the field becomes the one that has the focus
    // when the window shows.
    if (edit && owner && !edit->isHidden() && edit->isEnabled()) {
        edit->setFocus();
        // A field in a scrolling panel comes into view, as Tab brings it.
        for (QWidget* up = edit->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget()) {
                // The whole field, not only its text cursor.
                const QPoint centre = edit->mapTo(area->widget(), edit->rect().center());
                // The margins are half the field's size plus one, so a 100×20 field keeps 51
                // pixels each side and 11 above and below its centre inside the view.
                area->ensureVisible(centre.x(), centre.y(), edit->width() / 2 + 1, edit->height() / 2 + 1);
                break;
            }
    }
}

void HideControl(int32_t window, int32_t control) {
    BeginFacadeCall();
    FacadeWindow* owner = nullptr;
    Component* component = LookUpControl(window, control, &owner);
    QWidget* widget = component ? component->widget() : nullptr;
    if (!widget) return;
    widget->hide();
    // After hiding, the parent panel is hidden too once none of the window's components inside it
    // is still unhidden. ShowControl shows the panel again.
    if (Component* panel = ParentPanel(*owner, widget)) {
        bool anyVisible = false;
        for (auto& other : owner->components)
            if (other.widget() && other.widget()->parentWidget() == panel->widget()
                && !other.widget()->isHidden())
                anyVisible = true;
        if (!anyVisible) panel->widget()->hide();
    }
}

void ShowControl(int32_t window, int32_t control) {
    // A negative number hides instead: ShowControl(w, -5) hides control 5.
    if (control < 0) return HideControl(window, -control);
    BeginFacadeCall();
    FacadeWindow* owner = nullptr;
    Component* component = LookUpControl(window, control, &owner);
    QWidget* widget = component ? component->widget() : nullptr;
    if (!widget) return;
    widget->show();
    // Raising puts the control above its siblings, so one that overlaps others is not left
    // covered.
    widget->raise();
    if (Component* panel = ParentPanel(*owner, widget)) panel->widget()->show();
}

void EnableControl(int32_t window, int32_t control) {
    BeginFacadeCall();
    if (Component* component = LookUpControl(window, control))
        if (QWidget* widget = component->widget()) {
            widget->setEnabled(true);
            // A picture also lets mouse events pass through, so a click goes to the widget beneath
            // it. Enabling the picture makes it catch clicks again.
            if (component->kind == ControlKind::Picture)
                widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
}

void DisableControl(int32_t window, int32_t control) {
    BeginFacadeCall();
    if (Component* component = LookUpControl(window, control))
        if (QWidget* widget = component->widget()) {
            widget->setEnabled(false);
            if (component->kind == ControlKind::Picture)
                widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
}

void DestroyControl(int32_t window, int32_t control) {
    BeginFacadeCall();
    FacadeWindow* owner = nullptr;
    Component* component = LookUpControl(window, control, &owner);
    if (!component) return;
    // The object pointer is copied before erasing, because erasing from the vector invalidates
    // component.
    QObject* object = component->object;
    owner->components.erase(owner->components.begin() + owner->indexOf(component));
    ClearSelection();
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->hide();
    // The widget is hidden now and deleted later from the event loop, so code still on the stack
    // that holds the object does not touch freed memory.
    object->deleteLater();
}

void PickTemplate(int32_t window, int32_t control) {
    BeginFacadeCall();
    FacadeWindow* owner = nullptr;
    Component* component = LookUpControl(window, control, &owner);
    if (!component) return;
    // Unlike SelectControl, picking a template records the object and the position but fills in no
    // selection details.
    TemplateControl() = component->object;
    SelectionWritable().selectedIndex = IndexForSelection(owner->indexOf(component));
}

void RefreshControl() {
    BeginFacadeCall();
    if (Component* component = SelectedComponent())
        if (QWidget* widget = component->widget()) widget->repaint();
}

void SetControlSize(int32_t height, int32_t width) {
    BeginFacadeCall();
    FacadeWindow* owner = nullptr;
    if (Component* component = SelectedComponent(&owner))
        if (QWidget* widget = component->widget()) widget->resize(ToScreen(*owner, QSize(width, height)));
}

void SetControlColour(int32_t which) {
    BeginFacadeCall();
    Component* component = SelectedComponent();
    QWidget* widget = component ? component->widget() : nullptr;
    // 1 sets the background and 2 sets the text colour. Any other value, or no selected widget,
    // does nothing.
    if (!widget || (which != 1 && which != 2)) return;
    Rgb rgb = RgbFromTriple(Shared().Colour);
    QPalette palette = widget->palette();
    QColor colour(rgb.red, rgb.green, rgb.blue);
    if (which == 1) {
        palette.setColor(QPalette::Window, colour);
        // Without auto-fill the widget would not paint the palette's window colour behind itself.
        widget->setAutoFillBackground(true);
    } else {
        palette.setColor(QPalette::WindowText, colour);
    }
    widget->setPalette(palette);
}

void SetControlTag(int32_t number) {
    BeginFacadeCall();
    if (Component* component = SelectedComponent()) component->number = number;
}

void SetSymbolFont(int32_t code) {
    BeginFacadeCall();
    // Only code 23 acts. The Symbol family replaces the current one, keeping the size and weight.
    if (code != 23) return;
    if (Component* component = SelectedComponent())
        if (QWidget* widget = component->widget()) {
            QFont font = widget->font();
            font.setFamily("Symbol");
            widget->setFont(font);
        }
}

void GetColourTriple(int32_t code, int32_t source) {
    BeginFacadeCall();
    // Source 1210 converts a colour code. An unknown code leaves Colour unchanged.
    if (source == 1210) {
        if (auto rgb = ColourFromCode(code)) Shared().Colour = TripleFromRgb(*rgb);
        return;
    }
    Component* component = SelectedComponent();
    // Any other source reads the background of the selected label. With no label selected, Colour
    // is left unchanged.
    if (auto* label = qobject_cast<QLabel*>(component ? component->widget() : nullptr)) {
        QColor colour = label->palette().color(QPalette::Window);
        Shared().Colour = TripleFromRgb({ static_cast<uint8_t>(colour.red()),
            static_cast<uint8_t>(colour.green()), static_cast<uint8_t>(colour.blue()) });
    }
}

void EndControlDrag() {
    BeginFacadeCall();
    SetDragInProgress(false);
}

} // namespace bandex
