#include "facade/controls.h"

#include "core/graphics/zoom_steps.h"

#include <QPaintEvent>
#include <QPainter>

namespace bandex {

namespace {

// More strokes than this and the picture keeps what it shows as a bitmap
// instead: a picture drawn over and over without being cleared (none of the
// program's is) cannot hold on to ever more memory.
constexpr std::size_t kStrokeLimit = 50000;

} // namespace

ImageControl::ImageControl(QWidget* parent)
    : QWidget(parent) { }

QSize ImageControl::pictureSize() const {
    return QSize(Unzoomed(width(), m_zoom), Unzoomed(height(), m_zoom));
}

QImage& ImageControl::image() {
    // The picture is made when first drawn into, not when the control is
    // shown: the bench's large picture then costs nothing before the first gel.
    const qreal ratio = devicePixelRatioF();
    if (m_image.isNull() || m_image.size() != size() * ratio
        || m_image.devicePixelRatio() != ratio * m_zoom / 100.0)
        render();
    return m_image;
}

void ImageControl::render() {
    // White, then what was drawn, at the control's size: the
    // painter's scale (pixel ratio times zoom) turns the picture's own
    // pixels into the screen's.
    const qreal ratio = devicePixelRatioF();
    QImage fresh(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    fresh.setDevicePixelRatio(ratio * m_zoom / 100.0);
    fresh.fill(Qt::white);
    QPainter painter(&fresh);
    if (!m_given.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pictureSize())), m_given);
    }
    for (const Stroke& stroke : m_strokes) {
        painter.save();
        stroke(painter);
        painter.restore();
    }
    painter.end();
    m_image = fresh;
}

void ImageControl::draw(Stroke stroke, bool coversAll) {
    if (coversAll) {
        m_strokes.clear();
        m_given = QImage();
    }
    QImage& surface = image();
    {
        QPainter painter(&surface);
        stroke(painter);
    }
    m_strokes.push_back(std::move(stroke));
    if (m_strokes.size() > kStrokeLimit) {
        m_given = surface;
        m_strokes.clear();
    }
}

void ImageControl::setZoom(int percent) {
    if (percent == m_zoom) return;
    m_zoom = percent;
    update(); // drawn again at the new size when next shown or asked for
}

void ImageControl::copyPictureFrom(const ImageControl& other) {
    m_given = other.m_given;
    m_strokes = other.m_strokes;
    m_image = QImage();
    if (other.hasImage()) render();
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_image.isNull() && m_given.isNull() && m_strokes.empty()) {
        // Not drawn into yet: the white a new picture starts as.
        if (!clearWhite) painter.fillRect(rect(), Qt::white);
        return;
    }
    const QImage* shown = &image();
    QImage cleared;
    if (clearWhite) {
        // The pipette over the gel: its white background must not hide the gel.
        cleared = shown->convertToFormat(QImage::Format_ARGB32);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < cleared.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cleared.scanLine(y));
            for (int x = 0; x < cleared.width(); ++x)
                if (line[x] == white) line[x] = qRgba(0, 0, 0, 0);
        }
        shown = &cleared;
    }
    // Pixel for pixel: the picture is kept at the control's size times the screen's ratio.
    const qreal ratio = devicePixelRatioF();
    const QRectF target
        = stretch ? QRectF(rect()) : QRectF(0, 0, shown->width() / ratio, shown->height() / ratio);
    painter.drawImage(target, *shown, QRectF(shown->rect()));
}

void PaintBoxControl::paintEvent(QPaintEvent*) {
    if (onPaint) onPaint();
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace bandex
