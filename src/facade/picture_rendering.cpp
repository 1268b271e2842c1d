/*
 * Turns a registered exportable picture into a PicturePlan: the window, its visible layers in
 * window coordinates, the region to take, and the caption and file name. The plan is then painted
 * onto any QPainter. PaintPicture lays down white, draws each layer through a PainterCanvas while
 * the program's drawing is redirected to it, and writes the caption below. The image, SVG,
 * printer, PDF and PNG outputs all go through PaintPicture and differ only in device and scale. A
 * plan from PlanPicture is needed before any of them.
 */
#include "facade/picture_rendering.h"

#include "core/graphics/drawing_redirect.h"
#include "facade/application.h"
#include "facade/controls.h"
#include "facade/facade_internal.h"
#include "facade/painter_canvas.h"
#include "facade/picture_export_internal.h"
#include "facade/program_drawing.h"
#include "facade/qt_canvas.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace bandex {

namespace {

constexpr int kCaptionPointSize = 9;
constexpr int kCaptionMargin = 6;
// White round a picture taken whole, so that nothing drawn at its edge (a
// photograph's lane numbers) touches the edge of the exported picture.
constexpr int kPictureMargin = 6;

// Dots per inch at which the screen's pictures turn points into pixels.
qreal ScreenDpi() {
    // A fresh image's logical DPI, the same kind of image that PainterCanvas and CaptionHeight
    // measure text on.
    return QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
}

QFont CaptionFont() {
    return QFont(DefaultFontFamily(), kCaptionPointSize);
}

QRect ToQRect(const Rect& r) {
    // Rect is top, left, bottom, right. {top 10, left 20, bottom 110, right 220} becomes a QRect
    // at (20, 10) sized 200×100.
    return QRect(QPoint(r.left, r.top), QSize(r.right - r.left, r.bottom - r.top));
}

Rect ToRect(const QRect& r) {
    return { r.top(), r.left(), r.top() + r.height(), r.left() + r.width() };
}

// A canvas the drawing code may hold in a shared pointer without owning it.
std::shared_ptr<Canvas> Borrowed(Canvas& canvas) {
    // The aliasing constructor with an empty owner has no deleter, so releasing the pointer never
    // frees the canvas. The canvas must outlive every copy.
    return std::shared_ptr<Canvas>(std::shared_ptr<Canvas> {}, &canvas);
}

} // namespace

std::optional<PicturePlan> PlanPicture(int32_t windowNumber, int32_t control) {
    const ExportablePicture* picture = ExportablePictureAt(windowNumber, control);
    FacadeWindow* window = WindowRegistry::instance().find(windowNumber);
    // No plan unless the picture is registered, its window exists and is visible, and present says
    // yes.
    if (!picture || !window || !window->widget || !window->widget->isVisible() || !picture->present
        || !picture->present())
        return std::nullopt;
    // With no content callback the content is empty, so it ends with no layers and no plan.
    PictureContent content = picture->content ? picture->content() : PictureContent {};

    PicturePlan plan;
    plan.window = window->widget;
    QRect covered;
    for (PictureLayer& layer : content.layers) {
        Component* component = window->findControl(layer.control);
        QWidget* widget = component ? component->widget() : nullptr;
        // Layers whose control is missing or hidden, or that have nothing to draw, are left out
        // and do not count toward the covered area.
        if (!widget || widget->isHidden() || !layer.draw) continue;
        const QRect rect = ToQRect(layer.area ? *layer.area : WindowRectOf(*window, widget));
        // Uniting with the still-null starting rectangle yields the layer's own rectangle.
        covered = covered.united(rect);
        plan.layers.push_back({ rect, widget, std::move(layer.draw) });
    }
    plan.region = content.crop
        ? ToQRect(*content.crop)
        : covered.adjusted(-kPictureMargin, -kPictureMargin, kPictureMargin, kPictureMargin);
    // An empty region, for example a zero-size crop, also means no plan.
    if (plan.layers.empty() || plan.region.isEmpty()) return std::nullopt;
    plan.caption = QString::fromStdString(content.caption);
    plan.fileName = QString::fromStdString(content.fileName);
    return plan;
}

int CaptionHeight() {
    // Measured on a screen-format image, so the caption height is the same whatever device is
    // painted on.
    QImage metrics(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetrics(CaptionFont(), &metrics).height() + 2 * kCaptionMargin;
}

QSize PictureSize(const PicturePlan& plan) {
    // The caption band sits under the region; a 112×62 region gives a picture 112 wide and 62 plus
    // CaptionHeight() high.
    return QSize(plan.region.width(), plan.region.height() + CaptionHeight());
}

void PaintPicture(QPainter& painter, const PicturePlan& plan, qreal textScale) {
    const QSize size = PictureSize(plan);
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // Clipped to the region so no layer can paint over the caption band.
    painter.setClipRect(QRect(QPoint(0, 0), plan.region.size()));
    for (const PlannedLayer& layer : plan.layers) {
        // The offset turns window coordinates into picture coordinates: a layer at (10, 10) in a
        // region starting at (4, 4) is drawn at (6, 6).
        PainterCanvas canvas(painter, layer.rect.topLeft() - plan.region.topLeft(), layer.rect.size(),
            layer.widget, PictureSettingsOf(qobject_cast<ImageControl*>(layer.widget)), textScale);
        // The redirect is declared after the canvas, so it ends before the canvas restores the
        // painter.
        RedirectedDrawing redirect(ProgramDrawing(), { Borrowed(canvas), ToRect(layer.rect) });
        layer.draw();
    }
    painter.setClipping(false);

    QFont font = CaptionFont();
    // The caption's point size is scaled like the layers' text, so it keeps its screen size on a
    // device with another DPI.
    font.setPointSizeF(font.pointSizeF() * textScale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect line(kCaptionMargin, plan.region.height() + kCaptionMargin, size.width() - 2 * kCaptionMargin,
        CaptionHeight() - 2 * kCaptionMargin);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, plan.caption);
    painter.restore();
}

qreal ScreenRatioOf(const PicturePlan& plan) {
    // As sharp as the screen shows it: its pixel ratio times the window's zoom.
    return plan.window ? plan.window->devicePixelRatioF() * ZoomOfWidget(plan.window) / 100.0 : 1.0;
}

QImage RenderPictureImage(const PicturePlan& plan, qreal ratio) {
    // Ratios below 1 become 1. The pixel size is the picture size times the ratio, while painting
    // stays in logical units.
    ratio = std::max<qreal>(ratio, 1.0);
    QImage image(PictureSize(plan) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPicture(painter, plan, 1.0);
    return image;
}

namespace {

void PaintSvg(QSvgGenerator& generator, const PicturePlan& plan) {
    const QSize size = PictureSize(plan);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The resolution is the screen's DPI, and the text scale is the screen DPI over the
    // generator's, so point sizes land as on screen.
    generator.setResolution(qRound(ScreenDpi()));
    generator.setTitle(plan.caption);
    generator.setDescription(QStringLiteral("Drawn by Bandex"));
    QPainter painter(&generator);
    PaintPicture(painter, plan, ScreenDpi() / generator.logicalDpiY());
}

} // namespace

QByteArray PictureSvgBytes(const PicturePlan& plan) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    PaintSvg(generator, plan);
    // The painter in PaintSvg has ended by now, so the buffer holds the finished SVG.
    return buffer.data();
}

namespace {

// The picture on a page of `page` (device pixels at `dpi`): at its size on
// the screen, or smaller when the page is too small, centred at the top.
// Ends the painter: false when the device did not take the page.
bool PaintOnPage(QPainter& painter, const PicturePlan& plan, const QRectF& page, qreal dpi) {
    const QSize size = PictureSize(plan);
    // One picture pixel is one pixel of the screen: 1/96 inch on a usual one.
    qreal scale = dpi / ScreenDpi();
    // A 600 DPI printer with a 96 DPI screen gives 6.25, so a 400-wide picture covers 2500 device
    // pixels. Only a narrower or shorter page lowers the scale further.
    scale = std::min({ scale, page.width() / size.width(), page.height() / size.height() });
    // Centred horizontally in the paint rectangle; the top stays at the painter's origin.
    painter.translate((page.width() - size.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    PaintPicture(painter, plan, ScreenDpi() / painter.device()->logicalDpiY());
    // The painter's end result is what tells whether the device took the page.
    return painter.end();
}

} // namespace

bool PrintPicture(const PicturePlan& plan, QPrinter& printer) {
    QPainter painter;
    // False when the printer cannot be opened; nothing is painted then.
    if (!painter.begin(&printer)) return false;
    return PaintOnPage(
        painter, plan, printer.pageLayout().paintRectPixels(printer.resolution()), printer.resolution());
}

std::optional<QByteArray> PicturePdfBytes(const PicturePlan& plan, const QPrinter& printer) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // The page layout, resolution and name come from the chosen printer, so the file matches
        // what a print would give.
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(QStringLiteral("Bandex"));
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        if (!PaintOnPage(
                painter, plan, writer.pageLayout().paintRectPixels(writer.resolution()), writer.resolution()))
            return std::nullopt;
    }
    return buffer.data();
}

std::optional<QByteArray> PicturePngBytes(const PicturePlan& plan, qreal ratio) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // Any encoding failure gives no bytes; the caller reports it without writing a file.
    if (!writer.write(RenderPictureImage(plan, ratio))) return std::nullopt;
    return buffer.data();
}

} // namespace bandex
