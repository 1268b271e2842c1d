#pragma once

// The zoom of the windows that show the program's pictures (the workbench,
// the photograph with its ruler, the sizes window and the map): a few fixed
// steps from actual size to three times it, for a projector or a small,
// dense screen. Everything the program works out stays in the pictures'
// own (100 %) pixels; only their drawing and the mouse follow the zoom.

#include <array>
#include <cstdint>

namespace bandex {

inline constexpr std::array<int32_t, 6> kZoomSteps { 100, 125, 150, 200, 250, 300 };
inline constexpr int32_t kActualSize = 100;

// The step after and before this one; the largest and the smallest stay.
int32_t NextZoomStep(int32_t percent);
int32_t PreviousZoomStep(int32_t percent);

// A zoom read back from the settings: one of the steps, else actual size
// (a value edited by hand, or kept by another version, is not trusted).
int32_t ZoomStepOrActualSize(int32_t percent);

// The largest step up to `chosen` at which a window whose size at actual
// size is width x height fits into room width x room height; actual size
// when none does (the window is then as large as it ever was).
int32_t LargestZoomFitting(
    int32_t chosen, int32_t width, int32_t height, int32_t roomWidth, int32_t roomHeight);

// A length of the pictures' own pixels at a zoom, to the nearest pixel; and
// back. Back and forth gives the length again at every step (each is 100 %
// or more).
int32_t Zoomed(int32_t length, int32_t percent);
int32_t Unzoomed(int32_t length, int32_t percent);

} // namespace bandex
