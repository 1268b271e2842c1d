#pragma once

// How a canvas paints each shape with a QPainter: shared by the canvas of an
// image control on the screen and the canvas that draws a picture again on a
// file, a printer or the clipboard, so that both give the same picture.

#include "core/graphics/canvas.h"

#include <QFont>
#include <QPainter>
#include <span>
#include <string_view>

class QPaintDevice;
class QWidget;

namespace bandex {

QColor ToColour(Rgb colour);
QString ToText(std::string_view text);

// The font of text drawn with these settings: the family and size they
// name, else those of the widget whose font the canvas uses.
QFont CanvasFont(const CanvasSettings& settings, const QWidget* fontSource);

void PaintRectangle(
    QPainter& painter, const CanvasSettings& settings, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void PaintEllipse(
    QPainter& painter, const CanvasSettings& settings, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void PaintLine(QPainter& painter, const CanvasSettings& settings, PolyPoint from, PolyPoint to);
void PaintPolygon(QPainter& painter, const CanvasSettings& settings, std::span<const PolyPoint> points);
void PaintPolyline(QPainter& painter, const CanvasSettings& settings, std::span<const PolyPoint> points);
// Text with its top-left corner at the point; `ascent` is the font's ascent
// on the picture (measured where the picture's pixels are defined).
void PaintText(
    QPainter& painter, const QFont& font, qreal ascent, PolyPoint topLeft, std::string_view text, Rgb colour);

} // namespace bandex
