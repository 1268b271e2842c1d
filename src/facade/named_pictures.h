#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

namespace bandex {

// Paints the picture the catalogue names (welcome, markers, about, ...) on a
// painter, over a picture of this size in the painter's coordinates; unknown
// names paint nothing.
void PaintNamedPicture(const QString& name, QPainter& painter, QSizeF size);

} // namespace bandex
