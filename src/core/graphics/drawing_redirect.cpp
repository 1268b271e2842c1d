/*
 * Swaps the drawing context's target for the lifetime of a RedirectedDrawing and puts its draw
 * state back when that ends.
 */
#include "core/graphics/drawing_redirect.h"

#include <utility>

namespace bandex {

RedirectedDrawing::RedirectedDrawing(Drawing& drawing, CanvasTarget target)
    : m_drawing(drawing)
    , m_target(std::move(target))
    , m_saved(drawing.state) {
    // The hook points into this object, which can be neither copied nor moved, and the destructor
    // clears it.
    m_drawing.hooks.redirect = &m_target;
}

RedirectedDrawing::~RedirectedDrawing() {
    m_drawing.hooks.redirect = nullptr;
    m_drawing.state = m_saved;
}

} // namespace bandex
