#include "facade/window_zoom.h"

#include "core/catalogue/window_catalogue.h"
#include "core/graphics/zoom_steps.h"
#include "facade/controls.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace bandex {
namespace {

const char* const kZoomProperty = "bandexZoom";
const char* const kPointSizeProperty = "bandexPointSize";
const char* const kInnerSizeProperty = "bandexInnerSize";

// Room taken by a window's frame and title bar before it is shown (and the
// window manager has told its size).
constexpr QSize kFrameAllowance(8, 40);

int32_t viewZoom = kActualSize;

qreal Scale(int percent) {
    return percent / 100.0;
}

QSize FrameOf(const FacadeWindow& window) {
    const QSize frame = window.widget->frameGeometry().size() - window.widget->geometry().size();
    return window.widget->isVisible() && frame.width() > 0 && frame.height() > 0 ? frame : kFrameAllowance;
}

// What a window adds round its client area: the frame, and the main window's
// menu bar and next-step line (which do not zoom).
QSize ChromeOf(const FacadeWindow& window) {
    QSize chrome = FrameOf(window);
    if (auto* main = qobject_cast<QMainWindow*>(window.widget.data())) {
        // From their own heights, once a font changed by the zoom has reached
        // their layouts: a window not laid out yet has no central height to
        // compare with.
        for (QWidget* bar :
            { static_cast<QWidget*>(main->menuBar()), static_cast<QWidget*>(main->findChild<QStatusBar*>()) })
            if (bar && bar->layout()) bar->layout()->activate();
        chrome += QSize(0, main->menuBar()->sizeHint().height());
        if (auto* bar = main->findChild<QStatusBar*>(); bar && !bar->isHidden())
            chrome += QSize(0, bar->sizeHint().height());
    }
    return chrome;
}

int FittingZoom(const FacadeWindow& window, int chosen) {
    const QSize needed = window.contentAtActual;
    const QSize room = AvailableScreenArea(window.widget).size() - ChromeOf(window);
    const int alone
        = LargestZoomFitting(chosen, needed.width(), needed.height(), room.width(), room.height());
    const FacadeWindow* other
        = window.zoomsBeside != 0 ? WindowRegistry::instance().find(window.zoomsBeside) : nullptr;
    if (!other || !other->widget) return alone;
    // Beside the other window, or below it: whichever leaves the larger zoom.
    const QSize taken = other->widget->frameGeometry().size() + QSize(kWindowGap, kWindowGap);
    const int beside = LargestZoomFitting(
        chosen, needed.width(), needed.height(), room.width() - taken.width(), room.height());
    const int below = LargestZoomFitting(
        chosen, needed.width(), needed.height(), room.width(), room.height() - taken.height());
    return std::min(alone, std::max(beside, below));
}

// Edge by edge, so that controls side by side stay side by side.
QRect Scaled(const QRect& rect, int from, int to) {
    auto edge = [from, to](int value) { return Zoomed(Unzoomed(value, from), to); };
    return QRect(QPoint(edge(rect.x()), edge(rect.y())),
        QPoint(edge(rect.x() + rect.width()) - 1, edge(rect.y() + rect.height()) - 1));
}

QFont FontAt(qreal points, int percent) {
    QFont font = QApplication::font();
    font.setPointSizeF(points * Scale(percent));
    return font;
}

// The widget that places a control's edges: the window's client area, or
// the content of a scrolling panel (which moves as it scrolls).
QWidget* PlacingOrigin(QWidget* widget, QWidget* client) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (up == client) return client;
        if (up->parentWidget() && qobject_cast<QScrollArea*>(up->parentWidget()->parentWidget())
            && qobject_cast<QScrollArea*>(up->parentWidget()->parentWidget())->widget() == up)
            return up;
    }
    return client;
}

// A control's place at the new zoom: its edges, counted from its origin,
// zoomed one by one, then taken relative to its parent's zoomed edges, so a
// control in a panel meets the panel's edges exactly as at actual size.
QRect PlaceAtZoom(QWidget* widget, QWidget* client, int from, int to) {
    QWidget* origin = PlacingOrigin(widget, client);
    QWidget* parent = widget->parentWidget();
    const QPoint parentAt = parent == origin ? QPoint() : parent->mapTo(origin, QPoint());
    const QRect at(parentAt + widget->pos(), widget->size());
    auto edge = [from, to](int value) { return Zoomed(Unzoomed(value, from), to); };
    const QPoint newParentAt(edge(parentAt.x()), edge(parentAt.y()));
    return QRect(QPoint(edge(at.left()), edge(at.top())) - newParentAt,
        QPoint(edge(at.left() + at.width()) - 1, edge(at.top() + at.height()) - 1) - newParentAt);
}

void ZoomContent(QWidget* widget, int to) {
    const QVariant points = widget->property(kPointSizeProperty);
    if (points.isValid()) {
        QFont font = widget->font();
        font.setPointSizeF(points.toReal() * Scale(to));
        widget->setFont(font);
    }
    if (auto* picture = qobject_cast<ImageControl*>(widget)) picture->setZoom(to);
    if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        const QSize inner = area->widget()->property(kInnerSizeProperty).toSize();
        area->widget()->resize(Zoomed(inner.width(), to), Zoomed(inner.height(), to));
    }
}

// The window's text, and the main window's next-step line, at the zoom.
void ZoomFonts(FacadeWindow& window, int percent) {
    const qreal points = QApplication::font().pointSizeF();
    ClientArea(window)->setFont(FontAt(points, percent));
    if (auto* main = qobject_cast<QMainWindow*>(window.widget.data()))
        if (auto* bar = main->findChild<QStatusBar*>()) bar->setFont(FontAt(points, percent));
}

void ZoomFrame(FacadeWindow& window, int percent) {
    QWidget* widget = window.widget;
    const WindowSpec* design = FindWindowSpec(ProgramCatalogue(), window.number);
    if (!window.isMain) {
        widget->setFixedSize(ToScreen(window, window.sizeAtActual));
        return;
    }
    if (design && design->minWidth > 0)
        widget->setMinimumSize(Zoomed(design->minWidth, percent), Zoomed(design->minHeight, percent));
    if (design && design->maxWidth > 0)
        widget->setMaximumSize(Zoomed(design->maxWidth, percent), Zoomed(design->maxHeight, percent));
    widget->resize(SizeAtZoom(window, window.sizeAsked));
    // Grown past the screen's edge: moved back onto it.
    const QRect room = AvailableScreenArea(widget);
    const QRect outer(widget->pos(), widget->size() + FrameOf(window));
    const QPoint pos(std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width())),
        std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height())));
    if (pos != outer.topLeft()) widget->move(pos);
}

} // namespace

int ZoomOfWidget(const QWidget* widget) {
    const QWidget* top = widget ? widget->window() : nullptr;
    const QVariant zoom = top ? top->property(kZoomProperty) : QVariant();
    return zoom.isValid() ? zoom.toInt() : kActualSize;
}

QPoint ToScreen(const FacadeWindow& window, QPoint point) {
    return QPoint(Zoomed(point.x(), window.zoom), Zoomed(point.y(), window.zoom));
}

QSize ToScreen(const FacadeWindow& window, QSize size) {
    return QSize(Zoomed(size.width(), window.zoom), Zoomed(size.height(), window.zoom));
}

QPoint ToWindowPixels(const FacadeWindow& window, QPoint point) {
    return QPoint(Unzoomed(point.x(), window.zoom), Unzoomed(point.y(), window.zoom));
}

Rect ToWindowRect(const FacadeWindow& window, QPoint topLeft, QSize size) {
    const QPoint at = ToWindowPixels(window, topLeft);
    const QPoint end = ToWindowPixels(window, topLeft + QPoint(size.width(), size.height()));
    return { at.y(), at.x(), end.y(), end.x() };
}

QRect ToScreenRect(const FacadeWindow& window, const QRect& own) {
    return Scaled(own, kActualSize, window.zoom);
}

QPoint SnappedToWindowPixels(const FacadeWindow& window, QPoint point) {
    return ToScreen(window, ToWindowPixels(window, point));
}

QFont DesignFont(const QWidget* widget) {
    QFont font = widget->font();
    const int zoom = ZoomOfWidget(widget);
    if (zoom != kActualSize) font.setPointSizeF(font.pointSizeF() / Scale(zoom));
    return font;
}

void KeepDesignPointSize(QWidget* widget, qreal points) {
    widget->setProperty(kPointSizeProperty, points);
}

QSize SizeAtZoom(const FacadeWindow& window, QSize asked) {
    if (!window.zooms || window.zoom == kActualSize) return asked;
    // Zoomed: as large as the logic asked and large enough to show the
    // pictures and tools whole, but never beyond the screen.
    const QSize chrome = ChromeOf(window) - FrameOf(window);
    const QSize room = AvailableScreenArea(window.widget).size() - FrameOf(window);
    return asked.expandedTo(ToScreen(window, window.contentAtActual) + chrome).boundedTo(room);
}

void SizeScrolledContent(const FacadeWindow& window, QWidget* content, QSize size) {
    content->setProperty(kInnerSizeProperty, size);
    content->resize(ToScreen(window, size));
}

void ApplyViewZoom(FacadeWindow& window) {
    if (!window.zooms || !window.widget) return;
    const int from = window.zoom;
    const int to = FittingZoom(window, viewZoom);
    if (to == from) return;
    // Every place worked out before any control moves: each is counted from
    // its parent's place at the old zoom.
    QWidget* client = ClientArea(window);
    std::vector<std::pair<QWidget*, QRect>> places;
    for (Component& component : window.components)
        if (QWidget* widget = component.isMenuItem() ? nullptr : component.widget())
            places.emplace_back(widget, PlaceAtZoom(widget, client, from, to));
    for (const auto& [widget, place] : places) {
        widget->setGeometry(place);
        ZoomContent(widget, to);
    }
    window.zoom = to;
    window.widget->setProperty(kZoomProperty, to);
    ZoomFonts(window, to);
    ZoomFrame(window, to);
}

void ResetViewZoom() {
    viewZoom = kActualSize;
}

void SetViewZoom(int32_t percent) {
    BeginFacadeCall();
    viewZoom = ZoomStepOrActualSize(percent);
    for (const auto& window : WindowRegistry::instance().windows()) ApplyViewZoom(*window);
}

int32_t ViewZoom() {
    return viewZoom;
}

int32_t WindowZoom(int32_t window) {
    const FacadeWindow* found = WindowRegistry::instance().find(window);
    return found ? found->zoom : kActualSize;
}

} // namespace bandex
