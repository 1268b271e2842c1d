#pragma once

// The program's one drawing context: the state the drawing primitives keep
// (colour, text size, polygon recorder) and the hooks that point them at the
// selected picture. InstallQtCanvasProvider sets its hooks with the main
// window; the controller hands it to every picture it draws, and a picture
// drawn again for export is redirected through it. ResetProgramState puts it
// back as at load (no hooks, black, text size 0).

#include "core/graphics/drawing_primitives.h"

namespace bandex {

Drawing& ProgramDrawing();

} // namespace bandex
