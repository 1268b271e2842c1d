// MoveControl: placing a control, and dragging it (or an outline of it)
// with the mouse. A drag waits for the windowing system's mouse events in a
// local event loop, so it costs nothing while the mouse is still; only the
// moves it receives redraw anything.

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <chrono>
#include <functional>

namespace bandex {
namespace {

int64_t dragRounds = 0;

// Follows the left mouse button for the whole run, so that a drag asked for
// while no button is held (from a key, say) ends at once instead of waiting
// for a release that will never come.
class ButtonTracker : public QObject {
public:
    bool down = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            down = true;
        else if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            down = false;
        return false;
    }
};

ButtonTracker& Tracker() {
    static ButtonTracker* tracker = [] {
        auto* t = new ButtonTracker;
        qApp->installEventFilter(t);
        return t;
    }();
    return *tracker;
}

// Moves `moving` with the mouse until the drag flag drops: a mouse-up
// handler clears it, and so does any left-button release or Escape.
class DragFollower : public QObject {
public:
    DragFollower(QWidget* moving, QPoint start, std::function<void()> moved)
        : m_moving(moving)
        , m_last(start)
        , m_moved(std::move(moved)) { }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove: {
            QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            QPoint delta = global - m_last;
            m_last = global;
            if (!delta.isNull() && m_moving) {
                m_moving->move(m_moving->pos() + delta);
                if (m_moved) m_moved();
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) SetDragInProgress(false);
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) SetDragInProgress(false);
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> m_moving;
    QPoint m_last;
    std::function<void()> m_moved;
};

void FollowMouse(QWidget* moving, std::function<void()> moved = {}) {
    DragFollower follower(moving, QCursor::pos(), std::move(moved));
    qApp->installEventFilter(&follower);
    SetDragInProgress(Tracker().down);
    QEventLoop loop;
    while (DragInProgress()) {
        ++dragRounds;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    qApp->removeEventFilter(&follower);
}

// A place of the window's client area given in the screen's pixels, in the window's own.
Rect BoundsAt(const FacadeWindow& window, QPoint topLeft, QSize size) {
    return ToWindowRect(window, topLeft, size);
}

// The control's picture, its pixel (1, 1) colour made transparent.
QPixmap DragImage(QWidget* widget) {
    QPixmap image = widget->grab();
    if (image.width() > 1 && image.height() > 1) {
        QColor transparent = image.toImage().pixelColor(1, 1);
        image.setMask(image.createMaskFromColor(transparent, Qt::MaskInColor));
    }
    return image;
}

void DragImageOf(FacadeWindow& window, QWidget* widget, bool moveControl) {
    QWidget* client = ClientArea(window);
    bool wasVisible = !widget->isHidden();
    widget->show();
    auto* image = new QLabel(client);
    image->setPixmap(DragImage(widget));
    image->setGeometry(widget->geometry().translated(widget->parentWidget()->mapTo(client, QPoint(0, 0))));
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!widget->property("showHint").toBool()) widget->hide();
    image->show();
    image->raise();

    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    Shared().LongNumber = static_cast<int32_t>(static_cast<uint32_t>(ms.count()));

    // The logic may redraw the control for where its image now is (the
    // cutter shows whether it lies over a band it can cut out).
    const Component* component = window.findByWidget(widget);
    const int32_t windowNumber = window.number;
    const int32_t controlNumber = component ? component->number : 0;
    QPointer<QWidget> dragged(widget);
    QPointer<QLabel> follower(image);
    FollowMouse(image, [=] {
        if (!Hooks().dragMoved || !dragged || !follower) return;
        FacadeWindow* owner = WindowRegistry::instance().find(windowNumber);
        if (!owner) return;
        if (Hooks().dragMoved(
                windowNumber, controlNumber, BoundsAt(*owner, follower->pos(), dragged->size()))) {
            const bool hidden = dragged->isHidden();
            dragged->show();
            follower->setPixmap(DragImage(dragged));
            dragged->setHidden(hidden);
        }
    });

    // Dropped on a pixel of the window's own, so that the logic reads exactly where it lies.
    QPoint final = SnappedToWindowPixels(window, image->pos());
    delete image;
    SetCursorKind(kArrowCursor);
    Shared().MovedRect = BoundsAt(window, final, widget->size());
    if (moveControl) widget->move(widget->parentWidget()->mapFrom(client, final));
    widget->setVisible(wasVisible);
    widget->repaint();
}

void DragFrame(FacadeWindow& window, QWidget* widget) {
    Component* frameComponent = window.findControl(control::kMoveFrame);
    auto* frame = frameComponent ? qobject_cast<QFrame*>(frameComponent->widget()) : nullptr;
    if (!frame) return;
    QWidget* client = ClientArea(window);
    frame->setGeometry(widget->geometry().translated(widget->parentWidget()->mapTo(client, QPoint(0, 0))));
    frame->setFrameShape(QFrame::Box);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->show();
    frame->raise();
    SetCursorKind(kHandCursor);

    FollowMouse(frame);

    Shared().MovedRect = BoundsAt(window, frame->pos(), widget->size());
    frame->hide();
    frame->move(888, frame->y());
    SetCursorKind(kArrowCursor);
}

} // namespace

void InstallButtonTracker() {
    Tracker();
}

int64_t DragLoopRounds() {
    return dragRounds;
}

void MoveControl(int32_t top, int32_t left, int32_t mode) {
    BeginFacadeCall();
    FacadeWindow* owner = nullptr;
    Component* component = SelectedComponent(&owner);
    QWidget* widget = component ? component->widget() : nullptr;
    if (!widget) return;
    switch (static_cast<uint32_t>(mode)) {
    case kMovePlace:
    case kMovePlaceAndRepaint:
        widget->move(ToScreen(*owner, QPoint(left, top)));
        Shared().MovedRect = WindowRectOf(*owner, widget);
        if (mode == kMovePlaceAndRepaint) widget->repaint();
        break;
    case kMoveDragImage:
        DragImageOf(*owner, widget, false);
        break;
    case kMoveDragControl:
        DragImageOf(*owner, widget, true);
        break;
    case kMoveDragFrame:
        DragFrame(*owner, widget);
        break;
    default:
        break;
    }
}

} // namespace bandex
