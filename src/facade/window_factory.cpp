/*
 * Turns a window design from the catalogue into live Qt widgets and registers the result.
 * CreateWindowFrom makes a QMainWindow-based window when the design has any menu, and a fixed-size
 * dialog otherwise. It builds the menus, then every other control in design order, recording a
 * Component for each widget. It then ties value labels to scroll bars, fills the run-time lists,
 * registers the window, routes its events and applies the zoom. SetRowCount later grows or shrinks
 * a scrolling panel's repeated rows from the first row that KeepRepeatedRows remembered.
 */
#include "facade/window_factory.h"

#include "facade/accessibility.h"
#include "facade/controls.h"
#include "facade/event_router.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/menu_letters.h"
#include "facade/named_pictures.h"
#include "facade/picture_export_internal.h"
#include "facade/status_line.h"
#include "facade/tool_windows.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"
#include "facade/window_zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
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
    // The shortcut is owned by the window, and the connection uses the button as its context, so
    // it ends if the button is destroyed first.
    auto* shortcut = new QShortcut(keys, &window);
    QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
        if (button.isEnabled()) button.click();
    });
}

// The keys of a shortcut: "Ctrl+M", or several that do the same ("Ctrl++|Ctrl+=").
QList<QKeySequence> KeysOf(const std::string& shortcut) {
    QList<QKeySequence> keys;
    // Empty pieces are skipped: "Ctrl++|" gives one key and "" gives none, so value(0) in the
    // callers yields an empty sequence.
    for (const QString& key : Text(shortcut).split('|', Qt::SkipEmptyParts)) keys << QKeySequence(key);
    return keys;
}

// Creates the bare widget for a control kind, set up from its design but not yet placed, named or
// zoomed; a kind without a widget gives null, and callers skip it.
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
    // Follows the same alignment rules as a plain label, and also stores the design's resource id,
    // value and range on the widget.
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
        // Read-only: the memo only displays its text.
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
        // A page step of 0 or less becomes 1, e.g. a design largeStep of 0 gives a page step of 1.
        bar->setPageStep(design.largeStep > 0 ? design.largeStep : 1);
        bar->setValue(design.position);
        return bar;
    }
    case ControlKind::Panel: {
        if (design.scrolls) {
            // The content is a widget of its own, as long as its rows; the
            // panel shows a part of it and scrolls up and down.
            auto* area = new QScrollArea(parent);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // The content widget starts empty and unsized; KeepRepeatedRows sizes it once every
            // control of the window is built.
            area->setWidget(new QWidget);
            return area;
        }
        auto* panel = new QFrame(parent);
        panel->setFrameShape(QFrame::NoFrame);
        return panel;
    }
    case ControlKind::Picture: {
        auto* picture = new ImageControl(parent);
        picture->resize(design.width, design.height);
        picture->clearWhite = design.clearWhite;
        if (!design.picture.empty()) {
            // Drawn as vectors, so the picture stays sharp at any zoom.
            const QString name = Text(design.picture);
            const QSizeF size(design.width, design.height);
            picture->draw([name, size](QPainter& painter) { PaintNamedPicture(name, painter, size); }, true);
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

// A control made from its design, in the window's own pixels moved down by
// `down`, shown at the window's zoom.
QWidget* BuildControl(FacadeWindow& window, const ControlSpec& control, QWidget* parent, int32_t down) {
    QWidget* widget = MakeWidget(control, parent);
    if (!widget) return nullptr;
    widget->setObjectName(Text(control.name));
    NameControl(widget, control);
    // Design coordinates are the window's unzoomed pixels, and ToScreenRect converts them; a row
    // built with down equal to two pitches lands two pitches below the first.
    widget->setGeometry(
        ToScreenRect(window, QRect(control.left, control.top + down, control.width, control.height)));
    if (control.fontSize > 0 || control.bold) {
        // A design that is only bold keeps the application's point size. Either way the size is
        // scaled by the zoom, e.g. 10 points at 150% become 15, and the unscaled size is passed to
        // KeepDesignPointSize.
        const qreal points = control.fontSize > 0 ? control.fontSize : QApplication::font().pointSizeF();
        QFont font = widget->font();
        font.setPointSizeF(points * window.zoom / 100.0);
        font.setBold(control.bold);
        widget->setFont(font);
        KeepDesignPointSize(widget, points);
    }
    if (auto* picture = qobject_cast<ImageControl*>(widget)) picture->setZoom(window.zoom);
    if (control.disabled) widget->setEnabled(false);
    if (!control.toolTip.empty()) widget->setToolTip(Text(control.toolTip));
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (!control.shortcut.empty()) {
            // A button takes only the first key of a multi-key shortcut.
            const QKeySequence key = KeysOf(control.shortcut).value(0);
            if (control.hidden)
                PressedByKeyWhileHidden(*button, key, *window.widget);
            else
                button->setShortcut(key);
        }
        if (control.noFocus) button->setFocusPolicy(Qt::NoFocus);
    }
    // A disabled picture lets clicks through to what lies beneath it, so
    // the pipette image over the bench leaves the bench its clicks.
    if (control.kind == ControlKind::Picture)
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, control.disabled);
    // Hidden only after its geometry and shortcut are set, so a hidden button already has its
    // window-level key.
    if (control.hidden) widget->hide();
    // A paint box is painted by the program, through its paint hook.
    if (auto* box = qobject_cast<PaintBoxControl*>(widget))
        box->onPaint = [number = window.number, tag = control.tag] {
            // The hook is looked up at each paint, so a hook set after the window was made still
            // runs; the window number and control tag tell the program which box to paint.
            if (Hooks().paint) Hooks().paint(number, tag);
        };
    // A button with the Ok role becomes the default button.
    if (auto* button = qobject_cast<QPushButton*>(widget); button && control.role == EndRole::Ok)
        button->setDefault(true);
    return widget;
}

// The content of a scrolling panel sized to hold `height` of the window's
// own pixels (at least the panel's own height).
void SizeRowsArea(FacadeWindow& window, Component& panel, int32_t width, int32_t height) {
    // Does nothing for a panel that does not scroll or has no content widget.
    auto* area = qobject_cast<QScrollArea*>(panel.widget());
    if (area && area->widget()) SizeScrolledContent(window, area->widget(), QSize(width, height));
}

// Remembers the first row of each panel whose rows repeat, and sizes the
// scrolling panels' content to what they hold.
void KeepRepeatedRows(FacadeWindow& window, const WindowSpec& design) {
    // For each panel with an id, bottom becomes the lowest edge of any child, width the rightmost
    // edge, and pitch the lowest edge of the row controls. For example, row controls at top 4 with
    // height 20 give a pitch of 24, so row 2 is built 24 pixels lower.
    for (const ControlSpec& panel : design.controls) {
        if (panel.kind != ControlKind::Panel || panel.id.empty()) continue;
        RepeatedRows rows { panel.tag, {}, 0, 0 };
        int32_t bottom = 0;
        for (const ControlSpec& control : design.controls) {
            if (control.parent != panel.id) continue;
            bottom = std::max(bottom, control.top + control.height);
            rows.width = std::max(rows.width, control.left + control.width);
            if (!control.row) continue;
            rows.firstRow.push_back(control);
            rows.pitch = std::max(rows.pitch, control.top + control.height);
        }
        // A panel with tag 0 has no component to look up, so its content is not resized.
        if (Component* component = panel.tag != 0 ? window.findControl(panel.tag) : nullptr)
            SizeRowsArea(window, *component, rows.width, bottom);
        // Panels without row controls are not remembered, and SetRowCount then does nothing for
        // them.
        if (!rows.firstRow.empty()) window.repeatedRows.push_back(std::move(rows));
    }
}

// Copies only identity and event fields; row and menu position are set by the caller. Empty
// shortcut text gives an empty key sequence.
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
    component.shortcut = KeysOf(design.shortcut).value(0);
    return component;
}

void BuildMenus(const WindowSpec& design, QMainWindow* mainWindow, FacadeWindow& window) {
    OpenShownMenuOnSharedLetters(*mainWindow->menuBar());
    // Items attach to the latest menu above them in design order; items before any menu, and
    // sub-items with no open submenu, are dropped.
    QMenu* menu = nullptr;
    QMenu* subMenu = nullptr;
    // Items are numbered 1, 2, 3 within their menu under that menu's tag, and sub-items within
    // their submenu under the item's group.
    int32_t menuGroup = 0, subGroup = 0;
    int position = 0, subPosition = 0;
    for (const auto& control : design.controls) {
        if (control.kind == ControlKind::Menu) {
            menu = mainWindow->menuBar()->addMenu(Text(control.text));
            menu->setAccessibleName(Text(control.text).remove('&')); // the open menu is called by its caption
            menuGroup = control.tag;
            position = 0;
            // A new menu ends any open submenu.
            subMenu = nullptr;
            auto component = MakeComponent(control, menu->menuAction());
            component.menuGroup = control.tag;
            if (control.disabled) menu->menuAction()->setEnabled(false);
            if (control.hidden) menu->menuAction()->setVisible(false);
            window.components.push_back(component);
        } else if (control.kind == ControlKind::MenuItem && menu) {
            QAction* action
                = control.text == "-" ? menu->addSeparator() : menu->addAction(Text(control.text));
            if (!control.shortcut.empty()) action->setShortcuts(KeysOf(control.shortcut));
            // A key that reaches the command without a shortcut of its own is
            // shown where a shortcut would be.
            if (!control.keyText.empty()) {
                action->setProperty(kMenuKeyTextProperty, Text(control.keyText));
                action->setText(MenuCaptionWithKey(*action, action->text()));
            }
            if (control.disabled) action->setEnabled(false);
            if (control.hidden) action->setVisible(false);
            // Every item ends the previous submenu; an item with a non-zero group opens a new one,
            // which the sub-items that follow fill.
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

// Returns null when the catalogue has no design with this number; otherwise the registry takes
// ownership and the registered window is returned.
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
    // A window with menus becomes the main window, with the client below the menu bar. Its height
    // adds the menu bar and any status line to the design height, e.g. 400 + 24 + 20 = 444.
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
        window->sizeAsked = mainWindow->size();
    } else {
        // A window without menus is a fixed-size dialog, and the dialog itself is the client.
        auto* dialog = new DialogWindow(number);
        dialog->setFixedSize(design->width, design->height);
        client = dialog;
        window->widget = dialog;
    }
    window->zooms = design->zooms;
    window->zoomsBeside = design->zoomsBeside;
    window->sizeAtActual = QSize(design->width, design->height);
    // The content size falls back to the window size when the design gives no content width.
    window->contentAtActual = design->contentWidth > 0 ? QSize(design->contentWidth, design->contentHeight)
                                                       : window->sizeAtActual;
    // Minimum and maximum sizes apply only when their width is positive; the height goes with it.
    if (design->minWidth > 0) window->widget->setMinimumSize(design->minWidth, design->minHeight);
    if (design->maxWidth > 0) window->widget->setMaximumSize(design->maxWidth, design->maxHeight);
    window->widget->setObjectName(Text(design->className));
    window->widget->setWindowTitle(Text(design->title));
    window->widget->setProperty("className", Text(design->className));
    NameWindow(window->widget, *design);

    // Maps a panel id to the widget that holds its children, which for a scrolling panel is its
    // inner content widget. A child whose panel is not found here falls back to the client, so a
    // panel must precede its children in the design.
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
        // Controls with no widget kind are skipped and get no component.
        QWidget* widget = BuildControl(*window, control, parent, 0);
        if (!widget) continue;
        if (control.kind == ControlKind::Panel && !control.id.empty()) {
            auto* area = qobject_cast<QScrollArea*>(widget);
            panels[control.id] = area ? area->widget() : widget;
        }
        Component component = MakeComponent(control, widget);
        // Row controls are row 1; the copies SetRowCount makes are rows 2, 3 and on.
        if (control.row) component.row = 1;
        window->components.push_back(component);
    }
    // Runs after every component exists, since it finds panels by their tag.
    KeepRepeatedRows(*window, *design);

    // A scroll bar's value label shows its position at every change.
    for (const auto& control : design->controls) {
        if (control.kind != ControlKind::ScrollBar || control.shows == 0) continue;
        Component* bar = window->findControl(control.tag);
        Component* label = window->findControl(control.shows);
        auto* scrollBar = bar ? qobject_cast<QScrollBar*>(bar->widget()) : nullptr;
        auto* valueLabel = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
        if (!scrollBar || !valueLabel) continue;
        // Set once now, because the connection fires only on later changes.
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
    // The list's number comes from ListControlOf; when that component is missing or is not a list
    // box, the window stays empty.
    if (lines)
        if (Component* list = window->findControl(ListControlOf(number)))
            if (auto* box = qobject_cast<QListWidget*>(list->widget()))
                for (const auto& line : *lines) box->addItem(QString::fromStdString(line));

    // Registration comes before routing, exports and zoom, which all use the registered window;
    // the moved unique_ptr is empty after this.
    SetFocusOrder(*window);
    FacadeWindow* registered = WindowRegistry::instance().add(std::move(window));
    InstallEventRouting(*registered);
    AttachPictureExports(*registered);
    ApplyViewZoom(*registered);
    return registered;
}

FacadeWindow* CreateWindow(int32_t number) {
    return CreateWindowFrom(ProgramCatalogue(), number);
}

// Makes a scrolling panel show count rows. Rows past the count are deleted (never row 1), row 1 is
// hidden when count is 0, and missing rows are built from the remembered first row. A new row's
// controls are numbered tag + row − 1, so tag 30 in row 3 becomes 32.
void SetRowCount(int32_t windowNumber, int32_t panelNumber, int32_t count) {
    BeginFacadeCall();
    FacadeWindow* window = WindowRegistry::instance().find(windowNumber);
    Component* panel = window ? window->findControl(panelNumber) : nullptr;
    auto* area = panel ? qobject_cast<QScrollArea*>(panel->widget()) : nullptr;
    const auto rows = window ? std::find_if(window->repeatedRows.begin(), window->repeatedRows.end(),
                          [panelNumber](const RepeatedRows& r) { return r.panel == panelNumber; })
                             : std::vector<RepeatedRows>::iterator {};
    // Does nothing unless the window exists, the panel scrolls, and its rows were remembered.
    if (!area || !area->widget() || rows == window->repeatedRows.end()) return;
    // A negative count is treated as 0.
    count = std::max(count, 0);
    const RepeatedRows design = *rows;

    // Rows beyond the count go; the first row stays, hidden when there is none.
    auto& components = window->components;
    for (auto it = components.begin(); it != components.end();) {
        // Only rows 2 and up beyond the count go, and only widgets placed directly in this panel's
        // content, so other panels' rows stay.
        QWidget* widget = it->row > 1 && it->row > count ? it->widget() : nullptr;
        if (!widget || widget->parentWidget() != area->widget()) {
            ++it;
            continue;
        }
        // Hidden at once and deleted on return to the event loop.
        widget->hide();
        widget->deleteLater();
        it = components.erase(it);
    }
    for (Component& component : components)
        if (component.row == 1 && component.widget() && component.widget()->parentWidget() == area->widget())
            component.widget()->setVisible(count > 0);

    // New rows below the last, their components beside the rows before them
    // so that the order of the window (and of Tab) reads down the rows.
    auto last = std::find_if(components.rbegin(), components.rend(), [area](const Component& c) {
        return c.row > 0 && c.widget() && c.widget()->parentWidget() == area->widget();
    });
    // rend() − last is the index just after the last row component of this panel, e.g. 5 when the
    // last row control sits at index 4; with no rows the new ones go at the end.
    std::size_t insertAt
        = last == components.rend() ? components.size() : static_cast<std::size_t>(components.rend() - last);
    // The highest row still present, starting at 1 so row 1 is never rebuilt; with 3 rows and a
    // count of 5, rows 4 and 5 are built.
    int32_t existing = 1;
    for (const Component& component : components)
        if (component.row > 0 && component.widget() && component.widget()->parentWidget() == area->widget())
            existing = std::max(existing, component.row);
    std::vector<std::size_t> added;
    for (int32_t row = existing + 1; row <= count; ++row)
        for (const ControlSpec& control : design.firstRow) {
            QWidget* widget = BuildControl(*window, control, area->widget(), (row - 1) * design.pitch);
            if (!widget) continue;
            Component component = MakeComponent(control, widget);
            component.number = control.tag + row - 1;
            component.row = row;
            components.insert(components.begin() + static_cast<std::ptrdiff_t>(insertAt), component);
            // Each new component goes right after the one before, keeping rows and their controls
            // in design order.
            added.push_back(insertAt++);
            widget->show();
        }
    // Routed only after all inserts: later inserts land after earlier indexes, so the stored
    // indexes stay valid, while references into the vector could not be trusted.
    for (std::size_t index : added) RouteComponent(*window, components[index]);
    // The content covers at least one row even when count is 0: a pitch of 24 with count 0 gives a
    // height of 24.
    SizeRowsArea(*window, *window->findControl(panelNumber), design.width, std::max(count, 1) * design.pitch);
    // Focus order is rebuilt so Tab follows the new rows.
    SetFocusOrder(*window);
}

} // namespace bandex
