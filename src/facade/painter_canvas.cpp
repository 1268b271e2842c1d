/*
 * Draws through a QPainter that someone else has already opened, so a control's picture can be
 * painted again onto images, SVG or printers. The constructor saves the painter, shifts it to the
 * control's offset and clips it to the control's size. The destructor restores the painter, so
 * each canvas's changes end with its lifetime. Shapes go to the shared painting helpers with the
 * current settings. Text is measured with fonts on a 1×1 screen-format image and only scaled for
 * drawing, so text positions match the screen.
 */
#include "facade/painter_canvas.h"

#include "facade/canvas_painting.h"
#include "facade/window_zoom.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace bandex {

PainterCanvas::PainterCanvas(
    QPainter& painter, QPoint offset, QSize size, QWidget* fontSource, CanvasSettings start, qreal textScale)
    : m_painter(painter)
    , m_size(size)
    , m_fontSource(fontSource)
    , m_settings(std::move(start))
    , m_textScale(textScale)
    , m_screenMetrics(1, 1, QImage::Format_ARGB32_Premultiplied) {
    // Paired with the restore in the destructor. Without it, the translation and clip would pile
    // up across the layers painted one after another on the same painter.
    m_painter.save();
    m_painter.translate(offset);
    // IntersectClip keeps any clip the caller already set, so a layer cannot draw outside the
    // picture region either.
    m_painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
}

PainterCanvas::~PainterCanvas() {
    m_painter.restore();
}

QFont PainterCanvas::ScreenFont() {
    return CanvasFont(m_settings, m_fontSource.data());
}

void PainterCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    PaintRectangle(m_painter, m_settings, x1, y1, x2, y2);
}

void PainterCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    PaintEllipse(m_painter, m_settings, x1, y1, x2, y2);
}

void PainterCanvas::Line(PolyPoint from, PolyPoint to) {
    PaintLine(m_painter, m_settings, from, to);
}

void PainterCanvas::Polygon(std::span<const PolyPoint> points) {
    PaintPolygon(m_painter, m_settings, points);
}

void PainterCanvas::Polyline(std::span<const PolyPoint> points) {
    PaintPolyline(m_painter, m_settings, points);
}

void PainterCanvas::Text(PolyPoint topLeft, std::string_view text, Rgb colour) {
    const QFont screen = ScreenFont();
    QFont font = screen;
    // The font is drawn at the scaled size, but the ascent passed for placement comes from the
    // unscaled font measured on the screen image. The baseline therefore sits where it does on
    // screen; a textScale of 0.5 draws a 10 pt font at 5 pt.
    font.setPointSizeF(screen.pointSizeF() * m_textScale);
    PaintText(m_painter, font, QFontMetricsF(screen, &m_screenMetrics).ascent(), topLeft, text, colour);
}

// The text itself is not used: the height depends only on the screen font.
int32_t PainterCanvas::TextHeight(std::string_view) {
    return QFontMetrics(ScreenFont(), &m_screenMetrics).height();
}

int32_t PainterCanvas::WindowTextWidth(std::string_view text) {
    QWidget* window = m_fontSource ? m_fontSource->window() : nullptr;
    // The width uses the design font of the control's window, not the canvas font. It is 0 once
    // the font source widget is gone, since the QPointer then reads null, or when it has no
    // window.
    return window ? QFontMetrics(DesignFont(window)).horizontalAdvance(ToText(text)) : 0;
}

} // namespace bandex
