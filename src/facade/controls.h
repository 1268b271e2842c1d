#pragma once

// Widget classes of the controls that need more than a stock Qt widget.

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <vector>

namespace bandex {

// The value label: a label carrying a string group (resID), an index or
// number (value) and a range that the layouts may set.
class Tlabelp : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int resID MEMBER resID)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(int minimum MEMBER minimum)
    Q_PROPERTY(int maximum MEMBER maximum)

public:
    using QLabel::QLabel;
    int resID = 0;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

// An image control: a persistent picture that stays until it is drawn over.
// The picture is drawn in its own pixels (the control's size at actual size)
// and kept at the zoom of its window times the screen's device pixel ratio,
// so it stays sharp at every zoom: what was drawn on it is kept as strokes
// and drawn again, as vectors, whenever the zoom or the pixel ratio changes.
class ImageControl : public QWidget {
    Q_OBJECT

public:
    // One drawing on the picture, in its own pixels.
    using Stroke = std::function<void(QPainter&)>;

    explicit ImageControl(QWidget* parent = nullptr);
    // The picture as the screen shows it (the control's size at the screen's
    // pixel ratio; its device pixel ratio carries the zoom too, so a painter
    // on it works in the picture's own pixels). Made white when first asked
    // for, and drawn again when the control's size, zoom or ratio changed.
    QImage& image();
    bool hasImage() const { return !m_image.isNull(); } // drawn into yet
    // Draws a stroke on the picture and keeps it; a stroke that covers the
    // whole picture lets go of everything drawn before it.
    void draw(Stroke stroke, bool coversAll);
    // The zoom in percent; the caller resizes the control to match.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    // The picture's own size: the control's size at actual size.
    QSize pictureSize() const;
    // Takes over another picture's drawing (a copy of a template).
    void copyPictureFrom(const ImageControl& other);
    bool stretch = false;
    bool clearWhite = false; // white pixels show what lies beneath the control

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render();
    QImage m_image;
    QImage m_given; // the strokes of a picture drawn over too often, kept as a bitmap
    std::vector<Stroke> m_strokes;
    int m_zoom = 100;
};

// A paint box: draws nothing itself; its owner paints it on request.
class PaintBoxControl : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A plain shape: a rectangle drawn with its own pen and brush.
class ShapeControl : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    QColor pen = Qt::black;
    QColor brush = Qt::white;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bandex
