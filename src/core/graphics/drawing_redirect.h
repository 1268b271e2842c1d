#pragma once

// Draws a picture again somewhere else (a file, a printer, the clipboard)
// through the same drawing functions that made it on the screen. While one
// of these lives, every primitive of the drawing context draws on the given
// target; the context's draw state (colour, text size, polygon recorder) is
// put back as it was when it ends, so the picture on the screen and whatever
// is drawn next are unchanged.

#include "core/graphics/canvas.h"
#include "core/graphics/drawing_primitives.h"

namespace bandex {

class RedirectedDrawing {
public:
    RedirectedDrawing(Drawing& drawing, CanvasTarget target);
    ~RedirectedDrawing();
    RedirectedDrawing(const RedirectedDrawing&) = delete;
    RedirectedDrawing& operator=(const RedirectedDrawing&) = delete;

private:
    Drawing& m_drawing;
    CanvasTarget m_target;
    DrawState m_saved;
};

} // namespace bandex
