#pragma once

// Comparing an exported picture with the picture on the screen: pixels,
// coloured columns (bands) and the ink of labels, in window coordinates.

#include "facade/picture_rendering.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <set>
#include <vector>

namespace bandex::test_support {

// A picture in window coordinates: `image` shows the window's pixels from `origin` on.
struct Placed {
    QImage image;
    QPoint origin;

    QColor At(int x, int y) const {
        const qreal r = image.devicePixelRatio();
        return image.pixelColor(int((x - origin.x()) * r), int((y - origin.y()) * r));
    }
    bool Covers(int x, int y) const {
        const QSize size = image.deviceIndependentSize().toSize();
        return QRect(origin, size).contains(x, y);
    }
    // The window x of every pixel of exactly this colour on row y between x1 and x2.
    std::set<int> ColumnsOf(QColor colour, int y, int x1, int x2) const {
        std::set<int> columns;
        for (int x = x1; x < x2; ++x)
            if (Covers(x, y) && At(x, y) == colour) columns.insert(x);
        return columns;
    }
    // The smallest rectangle holding every dark pixel (ink) inside box.
    QRect InkIn(const QRect& box) const {
        QRect ink;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (Covers(x, y) && At(x, y).lightness() < 128) ink = ink.united(QRect(x, y, 1, 1));
        return ink;
    }
};

// The exported picture placed at its region's window position.
inline Placed PlacedExport(const QImage& image, const PicturePlan& plan) {
    return { image, plan.region.topLeft() };
}

// An SVG file drawn back at one picture pixel per pixel.
inline QImage RenderSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (!renderer.isValid()) return QImage();
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text element of an SVG drawing: its string and where its baseline starts,
// in the drawing's coordinates (the groups' translations applied).
struct SvgText {
    QString text;
    QPointF at;
};

inline std::vector<SvgText> SvgTexts(const QByteArray& svg) {
    std::vector<SvgText> texts;
    std::vector<QPointF> offsets { QPointF(0, 0) };
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("g")) {
            QPointF offset = offsets.back();
            const QString transform = reader.attributes().value("transform").toString();
            if (transform.startsWith("matrix(")) {
                const QStringList m = transform.mid(7, transform.size() - 8).split(',');
                if (m.size() == 6) offset = QPointF(m[4].toDouble(), m[5].toDouble());
            }
            offsets.push_back(offset);
        } else if (reader.isEndElement() && reader.name() == QLatin1String("g")) {
            if (offsets.size() > 1) offsets.pop_back();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const QPointF at(
                reader.attributes().value("x").toDouble(), reader.attributes().value("y").toDouble());
            texts.push_back({ reader.readElementText(), at + offsets.back() });
        }
    }
    return texts;
}

// Rectangles whose ink should match within a pixel.
inline bool InkMatches(const QRect& a, const QRect& b, int tolerance = 1) {
    return !a.isEmpty() && !b.isEmpty() && std::abs(a.left() - b.left()) <= tolerance
        && std::abs(a.top() - b.top()) <= tolerance && std::abs(a.right() - b.right()) <= tolerance
        && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace bandex::test_support
