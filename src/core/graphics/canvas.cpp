#include "core/graphics/canvas.h"

namespace bandex {

CanvasTarget TargetOf(const CanvasHooks& hooks) {
    if (hooks.redirect) return *hooks.redirect;
    CanvasTarget target = hooks.provider ? hooks.provider() : CanvasTarget {};
    if (hooks.capture) {
        // Not owned: the drag code keeps the capture canvas alive while it is set.
        target.canvas = std::shared_ptr<Canvas>(std::shared_ptr<Canvas> {}, hooks.capture);
    }
    return target;
}

} // namespace bandex
