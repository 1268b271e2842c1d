#include "core/graphics/canvas.h"

#include <utility>

namespace bandex {

namespace {

struct CanvasHooks {
    std::function<CanvasTarget()> provider;
    std::function<void(int32_t, int32_t)> selector;
    Canvas* capture = nullptr;
    const CanvasTarget* redirect = nullptr;
};

CanvasHooks& Hooks() {
    static CanvasHooks hooks;
    return hooks;
}

} // namespace

void SetCanvasProvider(std::function<CanvasTarget()> provider) {
    Hooks().provider = std::move(provider);
}

void SetTargetSelector(std::function<void(int32_t window, int32_t control)> selector) {
    Hooks().selector = std::move(selector);
}

void SetCaptureCanvas(Canvas* canvas) {
    Hooks().capture = canvas;
}

bool CaptureModeOn() {
    return Hooks().capture != nullptr;
}

void SetRedirectTarget(const CanvasTarget* target) {
    Hooks().redirect = target;
}

CanvasTarget CurrentTarget() {
    if (Hooks().redirect) return *Hooks().redirect;
    CanvasTarget target = Hooks().provider ? Hooks().provider() : CanvasTarget {};
    if (Hooks().capture) {
        // Not owned: the drag code keeps the capture canvas alive while it is set.
        target.canvas = std::shared_ptr<Canvas>(std::shared_ptr<Canvas> {}, Hooks().capture);
    }
    return target;
}

void SelectDrawTarget(int32_t window, int32_t control) {
    if (Hooks().selector) Hooks().selector(window, control);
}

} // namespace bandex
