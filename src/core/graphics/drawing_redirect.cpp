#include "core/graphics/drawing_redirect.h"

#include <utility>

namespace bandex {

RedirectedDrawing::RedirectedDrawing(CanvasTarget target)
    : m_target(std::move(target))
    , m_saved(Drawing()) {
    SetRedirectTarget(&m_target);
}

RedirectedDrawing::~RedirectedDrawing() {
    SetRedirectTarget(nullptr);
    Drawing() = m_saved;
}

} // namespace bandex
