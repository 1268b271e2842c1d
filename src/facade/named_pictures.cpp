#include "facade/named_pictures.h"

namespace bandex {

void DrawNamedPicture(const QString&, QImage&) { }

} // namespace bandex
