/*
 * Steps the zoom through kZoomSteps and converts lengths between the pictures' own pixels and
 * zoomed pixels, to the nearest pixel.
 */
#include "core/graphics/zoom_steps.h"

#include <algorithm>
#include <cmath>

namespace bandex {

int32_t NextZoomStep(int32_t percent) {
    // A percent between steps moves to the next one above it, so 130 gives 150; PreviousZoomStep
    // gives 125.
    for (int32_t step : kZoomSteps)
        if (step > percent) return step;
    return kZoomSteps.back();
}

int32_t PreviousZoomStep(int32_t percent) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
        if (*step < percent) return *step;
    return kZoomSteps.front();
}

int32_t ZoomStepOrActualSize(int32_t percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end() ? percent
                                                                                        : kActualSize;
}

int32_t LargestZoomFitting(
    int32_t chosen, int32_t width, int32_t height, int32_t roomWidth, int32_t roomHeight) {
    int32_t fitting = kActualSize;
    // The steps ascend, so the last one that fits is the largest; example: 400 wide in 700 of
    // room, chosen 300, gives 150.
    for (int32_t step : kZoomSteps)
        if (step <= chosen && Zoomed(width, step) <= roomWidth && Zoomed(height, step) <= roomHeight)
            fitting = step;
    return fitting;
}

int32_t Zoomed(int32_t length, int32_t percent) {
    return static_cast<int32_t>(std::lround(static_cast<double>(length) * percent / 100.0));
}

int32_t Unzoomed(int32_t length, int32_t percent) {
    // A percent of zero or less leaves the length unchanged instead of dividing by zero.
    if (percent <= 0) return length;
    return static_cast<int32_t>(std::lround(static_cast<double>(length) * 100.0 / percent));
}

} // namespace bandex
