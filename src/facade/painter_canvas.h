#pragma once

// A canvas over a painter that is already open on any paint device: an image
// at any pixel ratio, an SVG generator, a printer. It draws one control's
// picture again at its place in a larger picture (offset), clipped to the
// control's size, with the same painting as the screen's canvas. Text is
// measured as on the screen, so it lands where it lands there whatever the
// device's resolution.

#include "core/graphics/canvas.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QPainter;
class QWidget;

namespace bandex {

class PainterCanvas : public Canvas {
public:
    // fontSource: the control whose font its text uses; textScale: the device's
    // point-size factor (screen dots per inch over the device's).
    PainterCanvas(QPainter& painter, QPoint offset, QSize size, QWidget* fontSource, CanvasSettings start,
        qreal textScale);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    CanvasSettings& Settings() override { return m_settings; }
    int32_t Width() override { return m_size.width(); }
    int32_t Height() override { return m_size.height(); }
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Line(PolyPoint from, PolyPoint to) override;
    void Polygon(std::span<const PolyPoint> points) override;
    void Polyline(std::span<const PolyPoint> points) override;
    void Text(PolyPoint topLeft, std::string_view text, Rgb colour) override;
    int32_t TextHeight(std::string_view text) override;
    int32_t WindowTextWidth(std::string_view text) override;

private:
    QFont ScreenFont();

    QPainter& m_painter;
    QSize m_size;
    QPointer<QWidget> m_fontSource;
    CanvasSettings m_settings;
    qreal m_textScale;
    QImage m_screenMetrics; // measures text as the screen's pictures do
};

} // namespace bandex
