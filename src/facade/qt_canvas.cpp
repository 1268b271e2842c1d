#include "facade/qt_canvas.h"

#include "facade/application.h"
#include "facade/canvas_painting.h"
#include "facade/controls.h"
#include "facade/facade_internal.h"
#include "facade/program_drawing.h"
#include "facade/window_registry.h"

#include <QFontMetrics>
#include <QPainter>
#include <unordered_map>

namespace bandex {

namespace {

// Each image control keeps its own pen, fill and font between primitives.
CanvasSettings& SettingsOf(QObject* control) {
    static std::unordered_map<const QObject*, CanvasSettings> settings;
    auto found = settings.find(control);
    if (found != settings.end()) return found->second;
    QObject::connect(
        control, &QObject::destroyed, [key = static_cast<const QObject*>(control)] { settings.erase(key); });
    return settings[control];
}

// A control that was never shown has no picture yet (its resize is pending):
// give it one of its size, keeping what was drawn before.
QImage& ImageOf(ImageControl& control) {
    const qreal ratio = control.devicePixelRatioF();
    const QSize wanted = control.size() * ratio;
    QImage& image = control.image();
    if (image.size() == wanted) return image;
    QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::white);
    if (!image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), image);
    }
    image = grown;
    return image;
}

} // namespace

QtCanvas::QtCanvas(ImageControl* control, QWidget* window)
    : m_control(control)
    , m_window(window) { }

QtCanvas::QtCanvas(QImage* image, QWidget* window)
    : m_image(image)
    , m_window(window) { }

QImage* QtCanvas::Surface() {
    if (m_control) return &ImageOf(*m_control);
    return m_image && !m_image->isNull() ? m_image : nullptr;
}

const QWidget* QtCanvas::FontSource() const {
    if (m_control) return m_control.data();
    return m_window.data();
}

CanvasSettings& QtCanvas::Settings() {
    return m_control ? SettingsOf(m_control) : m_ownSettings;
}

int32_t QtCanvas::Width() {
    if (m_control) return m_control->width();
    return m_image ? static_cast<int32_t>(m_image->deviceIndependentSize().width()) : 0;
}

int32_t QtCanvas::Height() {
    if (m_control) return m_control->height();
    return m_image ? static_cast<int32_t>(m_image->deviceIndependentSize().height()) : 0;
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    QImage* surface = Surface();
    if (!surface) return;
    QPainter painter(surface);
    PaintRectangle(painter, Settings(), x1, y1, x2, y2);
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    QImage* surface = Surface();
    if (!surface) return;
    QPainter painter(surface);
    PaintEllipse(painter, Settings(), x1, y1, x2, y2);
}

void QtCanvas::Line(PolyPoint from, PolyPoint to) {
    QImage* surface = Surface();
    if (!surface) return;
    QPainter painter(surface);
    PaintLine(painter, Settings(), from, to);
}

void QtCanvas::Polygon(std::span<const PolyPoint> points) {
    QImage* surface = Surface();
    if (!surface) return;
    QPainter painter(surface);
    PaintPolygon(painter, Settings(), points);
}

void QtCanvas::Polyline(std::span<const PolyPoint> points) {
    QImage* surface = Surface();
    if (!surface) return;
    QPainter painter(surface);
    PaintPolyline(painter, Settings(), points);
}

void QtCanvas::Text(PolyPoint topLeft, std::string_view text, Rgb colour) {
    QImage* surface = Surface();
    if (!surface) return;
    const QFont font = CanvasFont(Settings(), FontSource());
    QPainter painter(surface);
    PaintText(painter, font, QFontMetricsF(font, surface).ascent(), topLeft, text, colour);
}

int32_t QtCanvas::TextHeight(std::string_view) {
    QImage* surface = Surface();
    if (!surface) return 0;
    return QFontMetrics(CanvasFont(Settings(), FontSource()), surface).height();
}

int32_t QtCanvas::WindowTextWidth(std::string_view text) {
    QWidget* measured = m_window ? m_window.data() : m_control.data();
    return measured ? QFontMetrics(measured->font()).horizontalAdvance(ToText(text)) : 0;
}

void QtCanvas::Present() {
    if (m_control) m_control->update();
}

CanvasSettings PictureSettingsOf(ImageControl* control) {
    return control ? SettingsOf(control) : CanvasSettings {};
}

void InstallQtCanvasProvider() {
    CanvasHooks& hooks = ProgramDrawing().hooks;
    hooks.provider = []() -> CanvasTarget {
        FacadeWindow* owner = nullptr;
        Component* component = SelectedComponent(&owner);
        QWidget* widget = component ? component->widget() : nullptr;
        if (!widget || !owner) return {};
        CanvasTarget target;
        target.controlRect = WindowRectOf(*owner, widget);
        // A paint box gets no canvas: Qt paints widgets only inside their own
        // paint handler, and the pipette's handler draws into Image1 instead.
        if (auto* image = qobject_cast<ImageControl*>(widget))
            target.canvas = std::make_shared<QtCanvas>(image, ClientArea(*owner));
        return target;
    };
    hooks.selector = [](int32_t window, int32_t control) { SelectControl(window, control); };
}

} // namespace bandex
