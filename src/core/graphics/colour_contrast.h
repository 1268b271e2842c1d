#pragma once

// How well a colour stands out on the white gel and bench: the contrast
// ratio of relative luminances (1:1 for white itself, 21:1 for black), and
// the darkening that brings a colour to a wanted ratio while keeping its hue.

#include "core/graphics/colour_codes.h"

namespace bandex {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);

// (L1 + 0.05) / (L2 + 0.05) with white as the lighter colour.
double ContrastOnWhite(Rgb colour);

// The colour itself when it already reaches `ratio` against white; otherwise
// the lightest colour that does among those with all three bytes scaled by
// the same factor (the same hue and saturation, only darker).
Rgb DarkenedToContrast(Rgb colour, double ratio);

} // namespace bandex
