#pragma once

// The drawing primitives' canvas on a real image control: paints its
// persistent picture with QPainter, in the picture's own pixels, and leaves
// each stroke with the control so that the picture can be drawn again at
// another zoom or pixel ratio.

#include "core/graphics/canvas.h"
#include "facade/controls.h"

#include <QImage>
#include <QPointer>

class QWidget;

namespace bandex {

class QtCanvas : public Canvas {
public:
    // window: the client area of the window that holds the control (its font measures TextWidthOf).
    QtCanvas(ImageControl* control, QWidget* window);
    // A free picture, such as the drag image of a dragged paint box (capture
    // mode); it keeps its own pen, fill and font. The image must outlive the canvas.
    QtCanvas(QImage* image, QWidget* window);

    CanvasSettings& Settings() override;
    int32_t Width() override;
    int32_t Height() override;
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Line(PolyPoint from, PolyPoint to) override;
    void Polygon(std::span<const PolyPoint> points) override;
    void Polyline(std::span<const PolyPoint> points) override;
    void Text(PolyPoint topLeft, std::string_view text, Rgb colour) override;
    int32_t TextHeight(std::string_view text) override;
    int32_t WindowTextWidth(std::string_view text) override;
    void Present() override;

private:
    QImage* Surface();
    void Paint(ImageControl::Stroke stroke, bool coversAll);
    const QWidget* FontSource() const;

    QPointer<ImageControl> m_control;
    QImage* m_image = nullptr;
    CanvasSettings m_ownSettings;
    QPointer<QWidget> m_window;
};

// The pen, fill and font an image control's picture holds now: a picture
// drawn again elsewhere starts from them, as its next drawing on the screen would.
CanvasSettings PictureSettingsOf(ImageControl* control);

// Points the program's drawing context (ProgramDrawing()) at the control of
// the last selection and lets pictures select their own targets; called once
// when the main window is made.
void InstallQtCanvasProvider();

} // namespace bandex
