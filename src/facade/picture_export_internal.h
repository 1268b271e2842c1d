#pragma once

// What the facade's own sources need of the exportable pictures.

#include "facade/picture_export.h"

class QKeyEvent;

namespace bandex {

struct FacadeWindow;

// The picture on offer at (window, control), or nothing.
const ExportablePicture* ExportablePictureAt(int32_t window, int32_t control);

// Gives a newly made window the commands of its pictures.
void AttachPictureExports(FacadeWindow& window);

// True when the key is the shortcut of an enabled picture command of the window.
bool IsEnabledPictureShortcut(const FacadeWindow& window, const QKeyEvent& key);

} // namespace bandex
