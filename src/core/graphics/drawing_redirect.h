#pragma once

// Draws a picture again somewhere else (a file, a printer, the clipboard)
// through the same drawing functions that made it on the screen. While one
// of these lives, every primitive draws on the given target; the drawing
// state (colour, text size, polygon recorder) is put back as it was when it
// ends, so the picture on the screen and whatever is drawn next are unchanged.

#include "core/graphics/canvas.h"
#include "core/graphics/drawing_primitives.h"

namespace bandex {

class RedirectedDrawing {
public:
    explicit RedirectedDrawing(CanvasTarget target);
    ~RedirectedDrawing();
    RedirectedDrawing(const RedirectedDrawing&) = delete;
    RedirectedDrawing& operator=(const RedirectedDrawing&) = delete;

private:
    CanvasTarget m_target;
    DrawState m_saved;
};

} // namespace bandex
