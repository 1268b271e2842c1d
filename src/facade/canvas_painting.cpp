/*
 * Turns canvas settings (pen colour and width, fill style and colour, line smoothing, font) into
 * QPainter state and draws rectangles, ellipses, lines, polygons, polylines and text with it.
 * Integer picture coordinates are moved to pixel centres before stroking, so 1-pixel lines fall on
 * whole pixels. Rectangles are built from fillRect calls (fill, then four outline bars) rather
 * than a pen stroke. The other shapes set the pen, and where needed the brush, themselves and
 * leave that state on the painter afterwards.
 */
#include "facade/canvas_painting.h"

#include "facade/application.h"
#include "facade/window_zoom.h"

#include <QFontDatabase>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>

namespace bandex {

namespace {

// The three font names of the pictures, mapped to families this system has.
QString FamilyFor(const std::string& name) {
    // Only the name "Arial" is mapped: the first installed of the three candidates wins. Any other
    // name, or Arial when none of them is installed, gets the default family.
    if (name == "Arial") {
        for (const char* candidate : { "Arial", "Liberation Sans", "Arimo" })
            if (QFontDatabase::hasFamily(candidate)) return candidate;
    }
    return DefaultFontFamily();
}

// Shifts by half a pixel so a 1-pixel pen at (3, 4) runs through that pixel's centre (3.5, 4.5)
// instead of straddling two rows of pixels.
QPointF Centre(PolyPoint point) {
    return QPointF(point.x + 0.5, point.y + 0.5);
}

QPolygonF ToPolygon(std::span<const PolyPoint> points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PolyPoint& point : points) polygon << Centre(point);
    return polygon;
}

// A width of 0 or less becomes 1, so the pen is never Qt's width-0 cosmetic pen.
QPen PenOf(const CanvasSettings& settings) {
    return QPen(ToColour(settings.penColour), std::max(1, settings.penWidth));
}

// The pen, and the fill the last fill code chose, for shapes that have both.
void UsePenAndFill(QPainter& painter, const CanvasSettings& settings) {
    painter.setRenderHint(QPainter::Antialiasing, settings.smoothLines);
    painter.setPen(PenOf(settings));
    // FillStyle::None leaves the inside unpainted; every other style that is not Solid gets the
    // diagonal cross pattern.
    if (settings.fillStyle == FillStyle::None)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(QBrush(ToColour(settings.fillColour),
            settings.fillStyle == FillStyle::Solid ? Qt::SolidPattern : Qt::DiagCrossPattern));
}

} // namespace

QColor ToColour(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QString ToText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont CanvasFont(const CanvasSettings& settings, const QWidget* fontSource) {
    // At actual size: the picture's painter scales it with the window's zoom.
    const QFont own = fontSource ? DesignFont(fontSource) : QFont(DefaultFontFamily(), 9);
    QFont font(settings.fontFamily.empty() ? own.family() : FamilyFor(settings.fontFamily));
    // pointSize() is -1 for a font sized in pixels, and std::max turns that into 1.
    font.setPointSize(settings.fontSize > 0 ? settings.fontSize : std::max(1, own.pointSize()));
    font.setBold(false);
    font.setItalic(false);
    return font;
}

void PaintRectangle(
    QPainter& painter, const CanvasSettings& settings, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // x2 and y2 are exclusive: (2, 3, 5, 7) covers 3 by 4 pixels. An empty or inverted rectangle
    // draws nothing.
    if (x2 <= x1 || y2 <= y1) return;
    const int32_t width = x2 - x1, height = y2 - y1;
    if (settings.fillStyle == FillStyle::Solid)
        painter.fillRect(QRect(x1, y1, width, height), ToColour(settings.fillColour));
    else if (settings.fillStyle == FillStyle::DiagonalCross)
        painter.fillRect(
            QRect(x1, y1, width, height), QBrush(ToColour(settings.fillColour), Qt::DiagCrossPattern));
    // The outline as four bars inside the rectangle: exact at any pixel ratio.
    const QColor pen = ToColour(settings.penColour);
    // Each bar is clamped to the rectangle. With width 4, height 2 and pen 3, the top bar is 2
    // high at y1 and the bottom bar starts at max(y1, y2 - 3) = y1, so together they fill the
    // rectangle without spilling out.
    const int32_t p = std::max(1, settings.penWidth);
    painter.fillRect(QRect(x1, y1, width, std::min(p, height)), pen);
    painter.fillRect(QRect(x1, std::max(y1, y2 - p), width, std::min(p, height)), pen);
    painter.fillRect(QRect(x1, y1, std::min(p, width), height), pen);
    painter.fillRect(QRect(std::max(x1, x2 - p), y1, std::min(p, width), height), pen);
}

void PaintEllipse(
    QPainter& painter, const CanvasSettings& settings, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x2 <= x1 || y2 <= y1) return;
    UsePenAndFill(painter, settings);
    // Matches Centre: for x1 = 0 and x2 = 10 the box runs from 0.5 to 9.5, the centres of the
    // first and last pixel columns.
    painter.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void PaintLine(QPainter& painter, const CanvasSettings& settings, PolyPoint from, PolyPoint to) {
    painter.setRenderHint(QPainter::Antialiasing, settings.smoothLines);
    painter.setPen(PenOf(settings));
    painter.drawLine(Centre(from), Centre(to));
}

void PaintPolygon(QPainter& painter, const CanvasSettings& settings, std::span<const PolyPoint> points) {
    if (points.empty()) return;
    UsePenAndFill(painter, settings);
    painter.drawPolygon(ToPolygon(points));
}

void PaintPolyline(QPainter& painter, const CanvasSettings& settings, std::span<const PolyPoint> points) {
    if (points.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing, settings.smoothLines);
    painter.setPen(PenOf(settings));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(ToPolygon(points));
}

void PaintText(QPainter& painter, const QFont& font, qreal ascent, PolyPoint topLeft, std::string_view text,
    Rgb colour) {
    // Text is always antialiased, whatever smoothLines says.
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(ToColour(colour));
    // drawText takes the baseline, so a top of 10 with an ascent of 12 puts the baseline at 22.
    // Unlike the shapes, there is no half-pixel shift here.
    painter.drawText(QPointF(topLeft.x, topLeft.y + ascent), ToText(text));
}

} // namespace bandex
