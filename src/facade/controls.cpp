#include "facade/controls.h"

#include <QPaintEvent>
#include <QPainter>

namespace bandex {

ImageControl::ImageControl(QWidget* parent)
    : QWidget(parent) { }

QImage& ImageControl::image() {
    return m_image;
}

void ImageControl::setImage(const QImage& image) {
    m_image = image;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (stretch)
        painter.drawImage(rect(), m_image);
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

void ImageControl::resizeEvent(QResizeEvent*) {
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
