#include "controller/common/view_zoom.h"

#include "core/graphics/zoom_steps.h"
#include "core/numbers/menus.h"
#include "core/strings/aid_texts.h"
#include "facade/facade.h"
#include "facade/view_settings.h"

namespace bandex {
namespace {

constexpr int32_t kViewTexts = menu::kViewMenu;
constexpr int32_t kNotKept = 1; // "The zoom could not be kept for the next start: ..."

// What can be chosen next: nothing beyond the largest step or below actual size.
void ShowZoomItems(int32_t zoom) {
    EnableMenuItem(menu::kZoomIn, zoom < kZoomSteps.back());
    EnableMenuItem(menu::kZoomOut, zoom > kActualSize);
    EnableMenuItem(menu::kActualSize, zoom != kActualSize);
}

void ZoomTo(int32_t zoom) {
    SetViewZoom(zoom);
    ShowZoomItems(ViewZoom());
    // Said once a run: the same failure on every key press would only get in the way.
    if (!KeepZoom(ViewZoom()) && !CurrentViewZoom().notKeptSaid) {
        CurrentViewZoom().notKeptSaid = true;
        Shared().TextBuffer = FillIn(AidText(kViewTexts, kNotKept), { ViewSettingsFile() });
        ShowWarningMessage();
    }
}

} // namespace

ViewZoomState& CurrentViewZoom() {
    static ViewZoomState state;
    return state;
}

void ZoomIn() {
    ZoomTo(NextZoomStep(ViewZoom()));
}

void ZoomOut() {
    ZoomTo(PreviousZoomStep(ViewZoom()));
}

void ActualSize() {
    ZoomTo(kActualSize);
}

void ApplyKeptZoom() {
    SetViewZoom(ZoomStepOrActualSize(KeptZoom().value_or(kActualSize)));
    ShowZoomItems(ViewZoom());
}

} // namespace bandex
