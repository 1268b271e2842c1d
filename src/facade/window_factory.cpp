#include "facade/window_factory.h"

#include "facade/accessibility.h"
#include "facade/controls.h"
#include "facade/event_router.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/named_pictures.h"
#include "facade/picture_export_internal.h"
#include "facade/status_line.h"
#include "facade/tool_windows.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <map>

namespace bandex {
namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A button's own key works only while the button is shown; a button the
// layout keeps hidden (the welcome window's set-up) is pressed by its key
// through the window instead, whenever it is enabled.
void PressedByKeyWhileHidden(QPushButton& button, const QKeySequence& keys, QWidget& window) {
    auto* shortcut = new QShortcut(keys, &window);
    QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
        if (button.isEnabled()) button.click();
    });
}

QWidget* MakeWidget(const ControlSpec& design, QWidget* parent) {
    switch (design.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(Text(design.text), parent);
        label->setWordWrap(design.wrap);
        if (design.centred)
            label->setAlignment(Qt::AlignCenter);
        else if (design.wrap)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // paragraphs read from the top
        return label;
    }
    case ControlKind::ValueLabel: {
        auto* label = new Tlabelp(Text(design.text), parent);
        label->resID = design.resId;
        label->value = design.value;
        label->minimum = design.minimum;
        label->maximum = design.maximum;
        label->setWordWrap(design.wrap);
        if (design.centred)
            label->setAlignment(Qt::AlignCenter);
        else if (design.wrap)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(Text(design.text), parent);
        if (design.password) edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(Text(design.text), parent);
        memo->setReadOnly(true);
        return memo;
    }
    case ControlKind::Button:
        return new QPushButton(Text(design.text), parent);
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(Text(design.text), parent);
        box->setChecked(design.checked);
        return box;
    }
    case ControlKind::RadioButton: {
        // Exclusivity is kept by the event router: the logic must be able to
        // switch every radio button of a group off.
        auto* radio = new QRadioButton(Text(design.text), parent);
        radio->setAutoExclusive(false);
        radio->setChecked(design.checked);
        return radio;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        for (const auto& item : design.items) list->addItem(Text(item));
        return list;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        for (const auto& item : design.items) combo->addItem(Text(item));
        return combo;
    }
    case ControlKind::ScrollBar: {
        auto* bar = new QScrollBar(design.vertical ? Qt::Vertical : Qt::Horizontal, parent);
        bar->setRange(design.minimum, design.maximum);
        bar->setPageStep(design.largeStep > 0 ? design.largeStep : 1);
        bar->setValue(design.position);
        return bar;
    }
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameShape(QFrame::NoFrame);
        return panel;
    }
    case ControlKind::Picture: {
        auto* picture = new ImageControl(parent);
        picture->resize(design.width, design.height);
        picture->clearWhite = design.clearWhite;
        if (!design.picture.empty()) {
            // A control that was never shown has no picture yet (its resize
            // is still pending): draw into one of the control's size.
            qreal ratio = picture->devicePixelRatioF();
            QImage image(QSize(design.width, design.height) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            DrawNamedPicture(Text(design.picture), image);
            picture->setImage(image);
        }
        return picture;
    }
    case ControlKind::Shape:
        return new ShapeControl(parent);
    case ControlKind::PaintBox:
        return new PaintBoxControl(parent);
    default:
        return nullptr;
    }
}

Component MakeComponent(const ControlSpec& design, QObject* object) {
    Component component;
    component.object = object;
    component.kind = design.kind;
    component.number = design.tag;
    component.name = design.name;
    component.role = design.role;
    component.mousePress = design.mousePress;
    component.mouseRelease = design.mouseRelease;
    component.keyEvents = design.keyEvents;
    component.editEvents = design.editEvents;
    component.shortcut = QKeySequence(Text(design.shortcut));
    return component;
}

void BuildMenus(const WindowSpec& design, QMainWindow* mainWindow, FacadeWindow& window) {
    QMenu* menu = nullptr;
    QMenu* subMenu = nullptr;
    int32_t menuGroup = 0, subGroup = 0;
    int position = 0, subPosition = 0;
    for (const auto& control : design.controls) {
        if (control.kind == ControlKind::Menu) {
            menu = mainWindow->menuBar()->addMenu(Text(control.text));
            menu->setAccessibleName(Text(control.text).remove('&')); // the open menu is called by its caption
            menuGroup = control.tag;
            position = 0;
            subMenu = nullptr;
            auto component = MakeComponent(control, menu->menuAction());
            component.menuGroup = control.tag;
            if (control.disabled) menu->menuAction()->setEnabled(false);
            if (control.hidden) menu->menuAction()->setVisible(false);
            window.components.push_back(component);
        } else if (control.kind == ControlKind::MenuItem && menu) {
            QAction* action
                = control.text == "-" ? menu->addSeparator() : menu->addAction(Text(control.text));
            if (!control.shortcut.empty()) action->setShortcut(QKeySequence(Text(control.shortcut)));
            // A key that reaches the command without a shortcut of its own is
            // shown where a shortcut would be.
            if (!control.keyText.empty()) {
                action->setProperty(kMenuKeyTextProperty, Text(control.keyText));
                action->setText(MenuCaptionWithKey(*action, action->text()));
            }
            if (control.disabled) action->setEnabled(false);
            if (control.hidden) action->setVisible(false);
            subMenu = nullptr;
            if (control.group != 0) {
                subMenu = new QMenu(Text(control.text), menu);
                subMenu->setAccessibleName(Text(control.text));
                action->setMenu(subMenu);
                subGroup = control.group;
                subPosition = 0;
            }
            auto component = MakeComponent(control, action);
            component.menuGroup = menuGroup;
            component.menuPosition = ++position;
            window.components.push_back(component);
        } else if (control.kind == ControlKind::SubMenuItem && subMenu) {
            QAction* action
                = control.text == "-" ? subMenu->addSeparator() : subMenu->addAction(Text(control.text));
            auto component = MakeComponent(control, action);
            component.menuGroup = subGroup;
            component.menuPosition = ++subPosition;
            window.components.push_back(component);
        }
    }
}

} // namespace

FacadeWindow* CreateWindowFrom(const WindowCatalogue& catalogue, int32_t number) {
    const WindowSpec* design = FindWindowSpec(catalogue, number);
    if (!design) return nullptr;
    InstallButtonTracker();
    InstallActiveWindowTracker();
    InstallPictureAccessibility();

    auto window = std::make_unique<FacadeWindow>();
    window->number = number;
    window->className = design->className;
    window->clickEnds = design->clickEnds;

    bool hasMenus = std::any_of(design->controls.begin(), design->controls.end(),
        [](const ControlSpec& c) { return c.kind == ControlKind::Menu; });
    QWidget* client = nullptr;
    if (hasMenus) {
        auto* mainWindow = new MainWindowWidget(number);
        client = new QWidget(mainWindow);
        client->setAccessibleName(QStringLiteral("Workbench"));
        mainWindow->setCentralWidget(client);
        window->widget = mainWindow;
        window->isMain = true;
        mainWindow->menuBar()->setAccessibleName(QStringLiteral("Menus"));
        BuildMenus(*design, mainWindow, *window);
        const int statusLine = design->statusLine ? AddStatusLine(*mainWindow) : 0;
        mainWindow->resize(
            design->width, design->height + mainWindow->menuBar()->sizeHint().height() + statusLine);
    } else {
        auto* dialog = new DialogWindow(number);
        dialog->setFixedSize(design->width, design->height);
        client = dialog;
        window->widget = dialog;
    }
    if (design->minWidth > 0) window->widget->setMinimumSize(design->minWidth, design->minHeight);
    if (design->maxWidth > 0) window->widget->setMaximumSize(design->maxWidth, design->maxHeight);
    window->widget->setObjectName(Text(design->className));
    window->widget->setWindowTitle(Text(design->title));
    window->widget->setProperty("className", Text(design->className));
    NameWindow(window->widget, *design);

    std::map<std::string, QWidget*> panels;
    for (const auto& control : design->controls) {
        if (control.kind == ControlKind::Menu || control.kind == ControlKind::MenuItem
            || control.kind == ControlKind::SubMenuItem)
            continue;
        QWidget* parent = client;
        if (!control.parent.empty()) {
            auto it = panels.find(control.parent);
            if (it != panels.end()) parent = it->second;
        }
        QWidget* widget = MakeWidget(control, parent);
        if (!widget) continue;
        widget->setObjectName(Text(control.name));
        NameControl(widget, control);
        widget->setGeometry(control.left, control.top, control.width, control.height);
        if (control.fontSize > 0 || control.bold) {
            QFont font = widget->font();
            if (control.fontSize > 0) font.setPointSize(control.fontSize);
            font.setBold(control.bold);
            widget->setFont(font);
        }
        if (control.disabled) widget->setEnabled(false);
        if (!control.toolTip.empty()) widget->setToolTip(Text(control.toolTip));
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (!control.shortcut.empty()) {
                if (control.hidden)
                    PressedByKeyWhileHidden(*button, QKeySequence(Text(control.shortcut)), *window->widget);
                else
                    button->setShortcut(QKeySequence(Text(control.shortcut)));
            }
            if (control.noFocus) button->setFocusPolicy(Qt::NoFocus);
        }
        // A disabled picture lets clicks through to what lies beneath it, so
        // the pipette image over the bench leaves the bench its clicks.
        if (control.kind == ControlKind::Picture)
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, control.disabled);
        if (control.hidden) widget->hide();
        // A paint box is painted by the program, through its paint hook.
        if (auto* box = qobject_cast<PaintBoxControl*>(widget))
            box->onPaint = [number, tag = control.tag] {
                if (Hooks().paint) Hooks().paint(number, tag);
            };
        if (control.kind == ControlKind::Panel && !control.id.empty()) panels[control.id] = widget;
        if (auto* button = qobject_cast<QPushButton*>(widget); button && control.role == EndRole::Ok)
            button->setDefault(true);
        window->components.push_back(MakeComponent(control, widget));
    }

    // A scroll bar's value label shows its position at every change.
    for (const auto& control : design->controls) {
        if (control.kind != ControlKind::ScrollBar || control.shows == 0) continue;
        Component* bar = window->findControl(control.tag);
        Component* label = window->findControl(control.shows);
        auto* scrollBar = bar ? qobject_cast<QScrollBar*>(bar->widget()) : nullptr;
        auto* valueLabel = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
        if (!scrollBar || !valueLabel) continue;
        valueLabel->setText(QString::number(scrollBar->value()));
        QObject::connect(scrollBar, &QScrollBar::valueChanged, valueLabel,
            [valueLabel](int value) { valueLabel->setText(QString::number(value)); });
    }

    // The sample and photograph lists change during the run: these windows
    // show them as they are each time the window is created.
    // The throw-out-which-photograph window shows the photographs too, in a
    // list of its own number.
    const std::vector<std::string>* lines = number == window::kCutWithList     ? &Strings().sampleList
        : number == window::kRetrievePhoto || number == window::kThrowOutPhoto ? &Strings().photoList
                                                                               : nullptr;
    if (lines)
        if (Component* list = window->findControl(ListControlOf(number)))
            if (auto* box = qobject_cast<QListWidget*>(list->widget()))
                for (const auto& line : *lines) box->addItem(QString::fromStdString(line));

    SetFocusOrder(*window);
    FacadeWindow* registered = WindowRegistry::instance().add(std::move(window));
    InstallEventRouting(*registered);
    AttachPictureExports(*registered);
    return registered;
}

FacadeWindow* CreateWindow(int32_t number) {
    return CreateWindowFrom(ProgramCatalogue(), number);
}

} // namespace bandex
