#pragma once

// What the ruler over a photograph reads: how far its left end (its zero)
// lies from the slots, in ruler units. A band at distance d pixels is read
// as d / 30 units when the ruler's left end is laid on it.

#include <cstdint>

namespace bandex {

// A distance on the gel in ruler units (one unit is 30 pixels).
double PixelsToRulerUnits(int32_t pixels);

// The reading for the ruler's left edge at this window x of the photograph window.
double RulerReading(int32_t rulerLeft);

} // namespace bandex
