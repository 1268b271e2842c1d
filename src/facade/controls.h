#pragma once

// Widget classes of the controls that need more than a stock Qt widget.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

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
// The picture is kept at the screen's device pixel ratio so it stays sharp.
class ImageControl : public QWidget {
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent = nullptr);
    QImage& image(); // made white at the control's size when first asked for
    bool hasImage() const { return !m_image.isNull(); } // drawn into (or given a picture) yet
    void setImage(const QImage& image);
    bool stretch = false;
    bool clearWhite = false; // white pixels show what lies beneath the control

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void growImage();
    QImage m_image;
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
