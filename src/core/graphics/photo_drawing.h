#pragma once

// The two pictures of the photo window: the photograph, black on white with
// its bands at the same window x as on the live gel, and the ruler laid over
// it. Both are drawn with the primitives on the selected control, in the
// photo window's coordinates.

#include "core/graphics/drawing_primitives.h"
#include "core/graphics/photo_store.h"
#include "core/types/shared_types.h"

#include <cstdint>

namespace bandex {

constexpr int32_t kRulerWidth = 421;
constexpr int32_t kRulerHeight = 25;
constexpr int32_t kRulerTickSpacing = 3; // pixels between minor ticks
constexpr int32_t kRulerUnit = 30; // pixels of one unit (a long tick)
constexpr int32_t kRulerHomeLeft = 32; // where the ruler lies when a photo is shown
constexpr int32_t kRulerHomeTop = 6;

// Distance from one track's row to the next in a photograph of n tracks:
// 43, 35, 29, 25 pixels for 4..7 tracks.
int32_t PhotoRowPitch(int32_t trackCount);

// Top of track c's row (1-based) in the photo window.
int32_t PhotoRowTop(int32_t trackCount, int32_t track);

// The bar of a band at distance d in row c: as wide as a live band
// (2 pixels), its left edge at the live band's window x, as high as the lane.
Rect PhotoBandRect(int32_t trackCount, int32_t track, int32_t distance);

// Draws the frame, a slot line per track and every kept band on the gel
// (0 < d < 360) on the selected control (the photo image).
void DrawPhoto(Drawing& drawing, const Photo& photo);

// Where the ruler's label 2l (l = 1..7) starts, in the ruler's own
// coordinates: two-digit labels start 6 pixels further left.
int32_t RulerLabelX(int32_t l);

// Draws the ruler on the selected control (the ruler), in its own
// coordinates offset by the control's place in its window.
void DrawRuler(Drawing& drawing);

} // namespace bandex
