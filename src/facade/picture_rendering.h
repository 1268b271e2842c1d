#pragma once

// Draws an exportable picture (see picture_export.h) again: on an image at
// any pixel ratio, into an SVG file, on a printer. The picture's window
// pixels keep their place: a point at window (x, y) lands at (x - region
// left, y - region top), and the caption line lies below the region.

#include "facade/picture_export.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace bandex {

struct PlannedLayer {
    QRect rect; // window coordinates
    QWidget* widget = nullptr;
    std::function<void()> draw;
};

struct PicturePlan {
    QRect region; // window coordinates of the part taken
    std::vector<PlannedLayer> layers;
    QString caption;
    QString fileName;
    QWidget* window = nullptr; // the window's widget (its screen gives the pixel ratio)
};

// What is on offer at (window, control) now; nothing when there is no
// picture (or no such picture, window or visible layer).
std::optional<PicturePlan> PlanPicture(int32_t window, int32_t control);

// Height of the caption strip under the picture, in picture pixels.
int CaptionHeight();
// The whole picture's size: the region and the caption strip.
QSize PictureSize(const PicturePlan& plan);

// Paints the picture with its top-left corner at the painter's origin, in
// picture pixels; textScale converts point sizes for the painter's device.
void PaintPicture(QPainter& painter, const PicturePlan& plan, qreal textScale);

// The pixel ratio of the screen that shows the picture's window, times the
// window's zoom: the picture as sharp as the screen shows it.
qreal ScreenRatioOf(const PicturePlan& plan);

QImage RenderPictureImage(const PicturePlan& plan, qreal ratio);
// The picture as a PNG file's bytes; nothing when it cannot be encoded.
std::optional<QByteArray> PicturePngBytes(const PicturePlan& plan, qreal ratio);
// The picture as an SVG drawing's bytes (for a file and the clipboard).
QByteArray PictureSvgBytes(const PicturePlan& plan);
// One page with the picture at its size on the screen (smaller if the page
// is too small), centred at the top; false when the printer cannot print.
bool PrintPicture(const PicturePlan& plan, QPrinter& printer);
// The same page as a PDF file's bytes, laid out as the printer is set up
// (page size, orientation, margins); nothing when it cannot be made. A print
// to a file is made this way and written whole or not at all.
std::optional<QByteArray> PicturePdfBytes(const PicturePlan& plan, const QPrinter& printer);

} // namespace bandex
