#pragma once

// The application's numbered windows in creation order, each with its
// components (controls and menu items) in layout order.

#include "core/catalogue/window_catalogue.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace bandex {

struct Component {
    QPointer<QObject> object; // a QWidget, or a QAction for menus and menu items
    ControlKind kind = ControlKind::Label;
    int32_t number = 0;
    std::string name;
    EndRole role = EndRole::None;
    int32_t menuGroup = 0; // menu items: group of the menu that holds them; menus: their own group
    int32_t menuPosition = 0; // menu items: 1-based position in their menu, separators counted
    bool mousePress = false;
    bool mouseRelease = false;
    bool keyEvents = false;
    bool editEvents = false;
    bool showHint = false;
    QKeySequence shortcut; // the catalogue's shortcut of a menu item or a button
    // A control of a repeated row (the catalogue's "row"): which row, from 1.
    int32_t row = 0;

    bool isMenuItem() const {
        return kind == ControlKind::Menu || kind == ControlKind::MenuItem || kind == ControlKind::SubMenuItem;
    }
    QWidget* widget() const { return qobject_cast<QWidget*>(object.data()); }
    QAction* action() const { return qobject_cast<QAction*>(object.data()); }
};

// A panel whose rows the logic repeats: its first row's controls as the
// catalogue gives them, the distance from one row to the next, and the
// width of the rows (all in the window's own pixels).
struct RepeatedRows {
    int32_t panel = 0;
    std::vector<ControlSpec> firstRow;
    int32_t pitch = 0;
    int32_t width = 0;
};

struct FacadeWindow {
    int32_t number = 0;
    std::string className;
    QPointer<QWidget> widget;
    std::vector<Component> components;
    bool clickEnds = false;
    bool isMain = false;
    bool isTool = false; // a tool window of the main window (the photograph, the sizes window)
    // The window follows the view's zoom (the catalogue's "zooms"); zoom is
    // the percent it is shown at. Its size at 100 %, the part of it that
    // shows its pictures and tools at 100 % (a zoom keeps it whole), and the
    // size the logic last gave it (on the screen, whatever the zoom).
    bool zooms = false;
    int32_t zoomsBeside = 0; // the window it must still fit beside (the catalogue's "beside"); 0: none
    int zoom = 100;
    QSize sizeAtActual;
    QSize contentAtActual;
    QSize sizeAsked;
    std::vector<RepeatedRows> repeatedRows;
    // Modal state: 0 while running, the modal result once a button ended the run.
    int modalResult = 0;
    bool inModalRun = false; // RunModal is waiting for this window

    Component* findControl(int32_t control); // first non-menu component with that number
    Component* findByWidget(const QObject* object);
    int indexOf(const Component* component) const;
};

class WindowRegistry {
public:
    static WindowRegistry& instance();

    FacadeWindow* find(int32_t number);
    FacadeWindow* findByWidget(const QWidget* widget);
    FacadeWindow* add(std::unique_ptr<FacadeWindow> window);
    // Forgets the window at once and deletes its widget once pending events are processed.
    void release(FacadeWindow* window);
    FacadeWindow* mainWindow();
    const std::vector<std::unique_ptr<FacadeWindow>>& windows() const { return m_windows; }

private:
    std::vector<std::unique_ptr<FacadeWindow>> m_windows;
};

} // namespace bandex
