// The room windows have on the screen: the area the desktop leaves them
// (panels and task bars left out), the frames the window manager puts around
// them, and the main window fitted into that area.

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace bandex {
namespace {

FrameMargins MarginsOf(const QWidget& widget) {
    const QRect frame = widget.frameGeometry(), client = widget.geometry();
    return { client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom() };
}

bool Framed(const FrameMargins& margins) {
    return margins != FrameMargins {};
}

Rect AvailableAround(const QWidget* widget) {
    const QRect area = AvailableScreenArea(widget);
    return { area.top(), area.left(), area.top() + area.height(), area.left() + area.width() };
}

// A window not yet framed by the window manager is expected to get the
// frame the main window has.
ScreenRoom RoomOf(const QWidget* widget) {
    FrameMargins frame = widget ? MarginsOf(*widget) : FrameMargins {};
    if (!Framed(frame))
        if (FacadeWindow* main = WindowRegistry::instance().mainWindow()) frame = MarginsOf(*main->widget);
    return { AvailableAround(widget), frame };
}

void Fit(QWidget& widget, WindowSize most, const ScreenRoom& room) {
    const Rect client = MainWindowClient(room, most);
    widget.resize(client.right - client.left, client.bottom - client.top);
    PlaceFrameAt(widget, client.left - room.frame.left, client.top - room.frame.top);
}

// The size the window fills at actual size is kept as the size asked of it:
// a zoom grows the window from there, and Actual size returns to it, rather
// than to the smaller size of its design.
void FitToRoom(FacadeWindow& window, WindowSize most, const ScreenRoom& room) {
    const Rect atActualSize = MainWindowClient(room, most);
    window.sizeAsked = QSize(atActualSize.right - atActualSize.left, atActualSize.bottom - atActualSize.top);
    // Zoomed, the window may grow past its usual size to show its pictures whole.
    const QSize zoomed = SizeAtZoom(window, QSize(most.width, most.height));
    Fit(*window.widget, { std::max(most.width, zoomed.width()), std::max(most.height, zoomed.height()) },
        room);
}

// The frame is known only once the window manager has put it around the
// window: fitted before that, the window is fitted again with it.
class FitOnceFramed : public QObject {
public:
    FitOnceFramed(QWidget& widget, WindowSize most, FrameMargins used)
        : QObject(&widget)
        , m_most(most)
        , m_used(used) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize && event->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !Framed(MarginsOf(*widget))) return false;
        widget->removeEventFilter(this);
        deleteLater();
        const ScreenRoom room = RoomOf(widget);
        FacadeWindow* window = WindowRegistry::instance().findByWidget(widget);
        if (window && room.frame != m_used && !widget->isMaximized() && !widget->isFullScreen())
            FitToRoom(*window, m_most, room);
        return false;
    }

private:
    WindowSize m_most;
    FrameMargins m_used;
};

} // namespace

QRect AvailableScreenArea(const QWidget* widget) {
    if (const auto size = ScreenSizeOverride()) return QRect(0, 0, size->first, size->second);
    QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return QRect(0, 0, 1024, 768);
    return screen->availableGeometry();
}

void PlaceFrameAt(QWidget& widget, int left, int top) {
    // A window not yet made is placed by its frame's corner (the window
    // manager puts the frame there). One made but not yet framed would be
    // placed by its client area's corner, so that goes where the frame it
    // is expected to get leaves it.
    const FrameMargins expected = RoomOf(&widget).frame;
    if (widget.testAttribute(Qt::WA_WState_Created) && !Framed(MarginsOf(widget)))
        widget.move(left + expected.left, top + expected.top);
    else
        widget.move(left, top);
}

ScreenRoom ScreenRoomOf(int32_t window) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    return RoomOf(found ? found->widget.data() : nullptr);
}

Rect MainMenuBarOnScreen() {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    auto* widget = main ? qobject_cast<QMainWindow*>(main->widget.data()) : nullptr;
    if (!widget) return {};
    const QMenuBar* bar = widget->menuBar();
    const QPoint at = bar->mapToGlobal(QPoint(0, 0));
    return { at.y(), at.x(), at.y() + bar->height(), at.x() + bar->width() };
}

Point WindowPlaceOf(int32_t window) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    if (!found) return {};
    const QPoint at = found->widget->frameGeometry().topLeft();
    return { at.x(), at.y() };
}

ToolWindowShape ShapeOnScreen(int32_t window, std::initializer_list<int32_t> controls) {
    BeginFacadeCall();
    FacadeWindow* found = WindowRegistry::instance().find(window);
    if (!found) {
        WindowNotFound(window);
        return {};
    }
    ToolWindowShape shape { { found->widget->width(), found->widget->height() }, {} };
    QRect buttons;
    for (int32_t control : controls) {
        const Component* component = found->findControl(control);
        const QWidget* widget = component ? component->widget() : nullptr;
        if (!widget) continue;
        buttons |= QRect(widget->mapTo(found->widget, QPoint(0, 0)), widget->size());
    }
    if (!buttons.isNull())
        shape.buttons = { buttons.top(), buttons.left(), buttons.top() + buttons.height(),
            buttons.left() + buttons.width() };
    return shape;
}

void FitWindowToScreen(int32_t window, WindowSize most) {
    BeginFacadeCall();
    FacadeWindow* found = WindowRegistry::instance().find(window);
    if (!found) {
        WindowNotFound(window);
        return;
    }
    QWidget& widget = *found->widget;
    const ScreenRoom room = RoomOf(&widget);
    FitToRoom(*found, most, room);
    if (!Framed(MarginsOf(widget))) new FitOnceFramed(widget, most, room.frame);
}

} // namespace bandex
