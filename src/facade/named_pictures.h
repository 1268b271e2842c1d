#pragma once

#include <QImage>
#include <QString>

namespace bandex {

// Draws the picture the catalogue names (welcome, markers, about, ...) into
// an image of the control's size; unknown names leave the image white.
void DrawNamedPicture(const QString& name, QImage& image);

} // namespace bandex
