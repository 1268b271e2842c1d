#include "facade/controls.h"

#include <QPaintEvent>
#include <QPainter>

namespace bandex {

ImageControl::ImageControl(QWidget* parent)
    : QWidget(parent) { }

QImage& ImageControl::image() {
    // The picture is made when first drawn into, not when the control is
    // shown: the bench's large picture then costs nothing before the first gel.
    if (m_image.isNull()) growImage();
    return m_image;
}

void ImageControl::growImage() {
    // Grow the picture with the control, keeping what was drawn; new parts are white.
    qreal ratio = devicePixelRatioF();
    QSize wanted = size() * ratio;
    if (m_image.size() == wanted) return;
    QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::white);
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    m_image = grown;
}

void ImageControl::setImage(const QImage& image) {
    m_image = image;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_image.isNull()) {
        // Not drawn into yet: the white a new picture starts as.
        if (!clearWhite) painter.fillRect(rect(), Qt::white);
        return;
    }
    const QImage* shown = &m_image;
    QImage cleared;
    if (clearWhite && !m_image.isNull()) {
        // The pipette over the gel: its white background must not hide the gel.
        cleared = m_image.convertToFormat(QImage::Format_ARGB32);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < cleared.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cleared.scanLine(y));
            for (int x = 0; x < cleared.width(); ++x)
                if (line[x] == white) line[x] = qRgba(0, 0, 0, 0);
        }
        shown = &cleared;
    }
    if (stretch)
        painter.drawImage(rect(), *shown);
    else
        painter.drawImage(QPoint(0, 0), *shown);
}

void ImageControl::resizeEvent(QResizeEvent*) {
    if (!m_image.isNull()) growImage();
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
