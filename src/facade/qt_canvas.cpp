#include "facade/qt_canvas.h"

#include "facade/application.h"
#include "facade/controls.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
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

QColor ToColour(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QString ToText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The three font names of the pictures, mapped to families this system has.
QString FamilyFor(const std::string& name) {
    if (name == "Arial") {
        for (const char* candidate : { "Arial", "Liberation Sans", "Arimo" })
            if (QFontDatabase::hasFamily(candidate)) return candidate;
    }
    return DefaultFontFamily();
}

QPointF Centre(PolyPoint point) {
    return QPointF(point.x + 0.5, point.y + 0.5);
}

QPolygonF ToPolygon(std::span<const PolyPoint> points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PolyPoint& point : points) polygon << Centre(point);
    return polygon;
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

namespace {

// The pen, and the fill the last fill code chose, for shapes that have both.
void UsePenAndFill(QPainter& painter, const CanvasSettings& settings) {
    painter.setRenderHint(QPainter::Antialiasing, settings.smoothLines);
    painter.setPen(QPen(ToColour(settings.penColour), std::max(1, settings.penWidth)));
    if (settings.fillStyle == FillStyle::None)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(QBrush(ToColour(settings.fillColour),
            settings.fillStyle == FillStyle::Solid ? Qt::SolidPattern : Qt::DiagCrossPattern));
}

} // namespace

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    QImage* surface = Surface();
    if (!surface || x2 <= x1 || y2 <= y1) return;
    const CanvasSettings& settings = Settings();
    QPainter painter(surface);
    const int32_t width = x2 - x1, height = y2 - y1;
    if (settings.fillStyle == FillStyle::Solid)
        painter.fillRect(QRect(x1, y1, width, height), ToColour(settings.fillColour));
    else if (settings.fillStyle == FillStyle::DiagonalCross)
        painter.fillRect(
            QRect(x1, y1, width, height), QBrush(ToColour(settings.fillColour), Qt::DiagCrossPattern));
    // The outline as four bars inside the rectangle: exact at any pixel ratio.
    const QColor pen = ToColour(settings.penColour);
    const int32_t p = std::max(1, settings.penWidth);
    painter.fillRect(QRect(x1, y1, width, std::min(p, height)), pen);
    painter.fillRect(QRect(x1, std::max(y1, y2 - p), width, std::min(p, height)), pen);
    painter.fillRect(QRect(x1, y1, std::min(p, width), height), pen);
    painter.fillRect(QRect(std::max(x1, x2 - p), y1, std::min(p, width), height), pen);
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    QImage* surface = Surface();
    if (!surface || x2 <= x1 || y2 <= y1) return;
    const CanvasSettings& settings = Settings();
    QPainter painter(surface);
    UsePenAndFill(painter, settings);
    painter.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::Line(PolyPoint from, PolyPoint to) {
    QImage* surface = Surface();
    if (!surface) return;
    const CanvasSettings& settings = Settings();
    QPainter painter(surface);
    painter.setRenderHint(QPainter::Antialiasing, settings.smoothLines);
    painter.setPen(QPen(ToColour(settings.penColour), std::max(1, settings.penWidth)));
    painter.drawLine(Centre(from), Centre(to));
}

void QtCanvas::Polygon(std::span<const PolyPoint> points) {
    QImage* surface = Surface();
    if (!surface || points.empty()) return;
    const CanvasSettings& settings = Settings();
    QPainter painter(surface);
    UsePenAndFill(painter, settings);
    painter.drawPolygon(ToPolygon(points));
}

void QtCanvas::Polyline(std::span<const PolyPoint> points) {
    QImage* surface = Surface();
    if (!surface || points.empty()) return;
    const CanvasSettings& settings = Settings();
    QPainter painter(surface);
    painter.setRenderHint(QPainter::Antialiasing, settings.smoothLines);
    painter.setPen(QPen(ToColour(settings.penColour), std::max(1, settings.penWidth)));
    painter.drawPolyline(ToPolygon(points));
}

namespace {

QFont FontFor(const CanvasSettings& settings, const QWidget* source) {
    const QFont own = source ? source->font() : QFont(DefaultFontFamily(), 9);
    QFont font(settings.fontFamily.empty() ? own.family() : FamilyFor(settings.fontFamily));
    font.setPointSize(settings.fontSize > 0 ? settings.fontSize : std::max(1, own.pointSize()));
    font.setBold(false);
    font.setItalic(false);
    return font;
}

} // namespace

void QtCanvas::Text(PolyPoint topLeft, std::string_view text, Rgb colour) {
    QImage* surface = Surface();
    if (!surface) return;
    const QFont font = FontFor(Settings(), FontSource());
    QPainter painter(surface);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(ToColour(colour));
    painter.drawText(QPointF(topLeft.x, topLeft.y + QFontMetricsF(font, surface).ascent()), ToText(text));
}

int32_t QtCanvas::TextHeight(std::string_view) {
    QImage* surface = Surface();
    if (!surface) return 0;
    return QFontMetrics(FontFor(Settings(), FontSource()), surface).height();
}

int32_t QtCanvas::WindowTextWidth(std::string_view text) {
    QWidget* measured = m_window ? m_window.data() : m_control.data();
    return measured ? QFontMetrics(measured->font()).horizontalAdvance(ToText(text)) : 0;
}

void QtCanvas::Present() {
    if (m_control) m_control->update();
}

void InstallQtCanvasProvider() {
    SetCanvasProvider([]() -> CanvasTarget {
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
    });
    SetTargetSelector([](int32_t window, int32_t control) { SelectControl(window, control); });
}

} // namespace bandex
