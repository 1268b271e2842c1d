#pragma once

// The gel cutter's picture and the hole a cut leaves in the gel, drawn with
// the primitives on the selected image control (window coordinates).

#include "core/bench/cutter.h"
#include "core/graphics/colour_codes.h"
#include "core/graphics/drawing_primitives.h"
#include "core/types/shared_types.h"

namespace bandex {

// The cutter's inner frame: grey while nothing lies under it, green over a
// band it may cut out, red over one it may not.
Rgb CutterCueColour(CutterCue cue);

// The outline of the cutter: black, so it shows on the white bench, on the
// gel's frame and on bands of any colour.
inline constexpr Rgb kCutterOutline { 0, 0, 0 };

// Draws the cutter filling `cutter`, the selected control's rectangle: a
// black outer frame, a white ring, a two-pixel frame in the cue's colour and
// a white window in the middle through which the band shows (the control's
// white is see-through); over a band it may not cut, a zigzag in the cue's
// colour runs down the window. The pixel at (1, 1) stays white: a drag makes
// that colour transparent.
void DrawCutter(Drawing& drawing, const Rect& cutter, CutterCue cue);

// The hole left where a band was cut out, filling `hole`: a dark outline
// round a light grey gap that hides the band that is gone.
void DrawHoleMark(Drawing& drawing, const Rect& hole);

} // namespace bandex
