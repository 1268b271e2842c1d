#include "facade/event_router.h"

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/picture_export_internal.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace bandex {
namespace {

// The logic may ask to quit from inside an event; the request stops here,
// before it can unwind through the windowing system's own frames.
template <typename Hook, typename... Args> void CallHook(const Hook& hook, Args&&... args) {
    if (!hook) return;
    try {
        hook(std::forward<Args>(args)...);
    } catch (const ProgramQuit&) {
        return;
    }
    // What the event did may have made or taken away a picture to export.
    RefreshPictureExports();
}

class EventRouter : public QObject {
public:
    EventRouter(FacadeWindow& window)
        : QObject(window.widget)
        , m_number(window.number) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FacadeWindow* window() { return WindowRegistry::instance().find(m_number); }
    int32_t m_number;
};

// True when the key is the shortcut of an enabled menu item of the window.
bool IsEnabledMenuShortcut(const FacadeWindow& window, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    for (const auto& c : window.components) {
        const QAction* action = c.action();
        if (!action || !action->isEnabled()) continue;
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) return true;
    }
    return false;
}

// After a menu is closed with Escape the menu bar keeps the keyboard, and
// Enter would open the menu again. On the main window Enter leaves the menu
// bar as Escape does and goes to the pipette's key field when it is out.
bool HandOnEnterFromMenuBar(FacadeWindow& window, QMenuBar* bar, QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (QApplication::activePopupWidget()) return false; // Enter chooses in an open menu
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
    for (auto& c : window.components) {
        QWidget* field = c.keyEvents ? c.widget() : nullptr;
        if (!field || !field->isVisible() || !field->isEnabled()) continue;
        field->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, key);
        break;
    }
    return true;
}

// A password field whose keys reach the logic: it never holds what is typed.
QLineEdit* PasswordKeyField(const Component& component) {
    auto* edit = component.keyEvents ? qobject_cast<QLineEdit*>(component.widget()) : nullptr;
    return edit && edit->echoMode() == QLineEdit::Password ? edit : nullptr;
}

// What stands in a password field for each character typed.
constexpr char16_t kPasswordPlaceholder = 165;

// The code a typed key reaches the logic with: the character typed (its
// code point), the arrow codes, 8 for Backspace; 0 for none.
int TypedKeyCode(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QList<uint> codes = key.text().toUcs4();
    return codes.isEmpty() ? 0 : static_cast<int>(codes.front());
}

// A key in a password field: the logic has the character; the field gets
// one placeholder for it (Backspace takes one away), so that it shows how
// many were typed and never the text. Keys that edit the field otherwise
// (Delete, pasting, moving the cursor) are kept from it; Enter, Tab and
// Escape go on to the window.
bool KeepTypedTextOut(QLineEdit* field, const QKeyEvent& key, int code) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    QString shown = field->text();
    if (code == 8)
        shown.chop(1);
    else if (code >= ' ' && code != 127 && key.key() != Qt::Key_Delete)
        shown += QChar(kPasswordPlaceholder);
    field->setText(shown);
    return true;
}

// Text composed by an input method arrives as one event: each of its
// characters is a typed key of the password field.
void TypeComposedText(FacadeWindow& owner, Component& component, QLineEdit* field, QInputMethodEvent& input) {
    for (uint code : input.commitString().toUcs4()) {
        CallHook(Hooks().dialogKey, owner.number, component.number, static_cast<int32_t>(code));
        if (code >= ' ' && code != 127) field->setText(field->text() + QChar(kPasswordPlaceholder));
    }
    input.accept();
}

bool EventRouter::eventFilter(QObject* watched, QEvent* event) {
    FacadeWindow* owner = window();
    if (!owner) return false;
    if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
        return owner->isMain && event->type() == QEvent::KeyPress
            && HandOnEnterFromMenuBar(*owner, bar, static_cast<QKeyEvent*>(event));
    }
    Component* component = owner->findByWidget(watched);
    if (!component) return false;

    if (QLineEdit* field = PasswordKeyField(*component)) {
        switch (event->type()) {
        case QEvent::InputMethod:
            TypeComposedText(*owner, *component, field, *static_cast<QInputMethodEvent*>(event));
            return true;
        case QEvent::ContextMenu: // no pasting into it (nor copying out of it)
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: // the middle button pastes the selection
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) return true;
            break;
        default:
            break;
        }
    }

    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // An edit field claims keys such as Ctrl+C for itself; on the main
        // window the menu's shortcuts come first whenever their item is enabled,
        // and on every window the picture commands' shortcuts.
        if ((owner->isMain && IsEnabledMenuShortcut(*owner, *static_cast<QKeyEvent*>(event)))
            || IsEnabledPictureShortcut(*owner, *static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (owner->clickEnds) {
            // A click on any picture or text of a click-to-end window ends its run.
            if (auto* dialog = qobject_cast<DialogWindow*>(owner->widget.data())) {
                Shared().ModalItem = component->number;
                dialog->endRun(kRunEndedByControl);
                return true;
            }
        }
        if (!component->mousePress) return false;
        if (mouse->button() == Qt::LeftButton && !DragInProgress())
            CallHook(Hooks().mouseDown, SenderOf(*owner, *component));
        return true; // the control's own event: it does not travel on to the window
    }
    case QEvent::MouseButtonRelease:
        if (!component->mouseRelease) return false;
        SetDragInProgress(false);
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter in a field that reports its edits is the field's own event,
        // not the window's default button.
        if (component->editEvents && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            CallHook(Hooks().fieldEdited, owner->number, component->number, true);
            return true;
        }
        if (!component->keyEvents) return false;
        if (owner->isMain) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter presses the window's OK button, which stands outside the visible area.
                for (auto& c : owner->components)
                    if (c.role == EndRole::Ok)
                        if (auto* button = qobject_cast<QAbstractButton*>(c.widget())) button->click();
                return true;
            }
            CallHook(Hooks().keyDown, VirtualKeyOf(key->key()));
            if (!key->text().isEmpty()) CallHook(Hooks().keyPress, int(key->text().at(0).unicode()));
            return true;
        }
        const int code = TypedKeyCode(*key);
        if (code != 0) CallHook(Hooks().dialogKey, owner->number, component->number, code);
        if (QLineEdit* field = PasswordKeyField(*component)) return KeepTypedTextOut(field, *key, code);
        return false;
    }
    default:
        return false;
    }
}

// Radio buttons are not auto-exclusive (the logic switches whole groups
// off); a click by the user still leaves only the clicked one on.
void KeepRadioExclusive(QRadioButton* clicked) {
    if (!clicked->isChecked()) clicked->setChecked(true);
    if (!clicked->parentWidget()) return;
    for (auto* sibling : clicked->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (sibling != clicked) sibling->setChecked(false);
}

} // namespace

EventSender SenderOf(const FacadeWindow& window, const Component& component) {
    EventSender sender;
    sender.number = component.number;
    sender.ownerWindow = window.number;
    sender.isMenuItem = component.isMenuItem();
    sender.menuGroup = component.menuGroup;
    sender.menuPosition = component.menuPosition;
    sender.name = component.name.c_str();
    return sender;
}

int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    default:
        break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    return 0;
}

void RouteComponent(FacadeWindow& window, Component& component) {
    auto* router = window.widget ? window.widget->findChild<EventRouter*>("bandexEventRouter") : nullptr;
    int32_t number = window.number;
    if (auto* action = component.action()) {
        if (component.kind == ControlKind::Menu || action->isSeparator() || action->menu()) return;
        QObject::connect(action, &QAction::triggered, action, [number, action] {
            FacadeWindow* owner = WindowRegistry::instance().find(number);
            Component* c = owner ? owner->findByWidget(action) : nullptr;
            if (c) CallHook(Hooks().menuCommand, SenderOf(*owner, *c));
        });
        return;
    }
    QWidget* widget = component.widget();
    if (!widget) return;
    // On the main window every control that can hold the keyboard is watched,
    // so that the menu shortcuts reach the menu whichever of them holds it.
    const bool takesKeys = window.isMain && widget->focusPolicy() != Qt::NoFocus;
    if (router
        && (component.mousePress || component.mouseRelease || component.keyEvents || component.editEvents
            || window.clickEnds || takesKeys))
        widget->installEventFilter(router);
    // Check boxes and radio buttons report their clicks (after the state
    // changed) so that a dialog can tie its radio group to its check boxes.
    auto reportClick = [number, widget] {
        FacadeWindow* owner = WindowRegistry::instance().find(number);
        Component* c = owner ? owner->findByWidget(widget) : nullptr;
        if (c) CallHook(Hooks().controlClicked, owner->number, c->number);
    };
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        QObject::connect(radio, &QRadioButton::clicked, radio, [radio, reportClick] {
            KeepRadioExclusive(radio);
            reportClick();
        });
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        QObject::connect(box, &QCheckBox::clicked, box, reportClick);
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && component.editEvents)
        QObject::connect(field, &QLineEdit::textEdited, field, [number, field] {
            FacadeWindow* owner = WindowRegistry::instance().find(number);
            Component* c = owner ? owner->findByWidget(field) : nullptr;
            if (c) CallHook(Hooks().fieldEdited, owner->number, c->number, false);
        });
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QObject::connect(button, &QPushButton::clicked, button, [number, button] {
            FacadeWindow* owner = WindowRegistry::instance().find(number);
            Component* c = owner ? owner->findByWidget(button) : nullptr;
            if (!c) return;
            // A dialog's button ends its run by its role; one without a role
            // (a window used beside the workbench) reports its click as the
            // workbench's buttons do.
            if (auto* dialog = qobject_cast<DialogWindow*>(owner->widget.data());
                dialog && c->role != EndRole::None) {
                if (c->role == EndRole::Ok)
                    dialog->endRun(kRunEndedOk);
                else if (c->role == EndRole::Cancel)
                    dialog->endRun(kRunEndedCancel);
                else {
                    Shared().ModalItem = c->number;
                    dialog->endRun(kRunEndedByControl);
                }
                return;
            }
            CallHook(Hooks().buttonClick, SenderOf(*owner, *c));
        });
    }
}

void InstallEventRouting(FacadeWindow& window) {
    auto* router = new EventRouter(window);
    router->setObjectName("bandexEventRouter");
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window.widget.data()); mainWindow && window.isMain)
        mainWindow->menuBar()->installEventFilter(router);
    for (auto& component : window.components) RouteComponent(window, component);
}

} // namespace bandex
