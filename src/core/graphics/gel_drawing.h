#pragma once

// The gel on the bench picture: frame, slots, gel number, bands, the marks of
// loaded slots, and the pipette. The callers of DrawGel and DrawBands select
// the bench picture and open a BeginImage bracket first, and close it and
// show the picture afterwards; the marks and the pipette select their own
// targets where said.

#include "core/bench/gel_state.h"
#include "core/bench/lagged_generator.h"
#include "core/bench/samples.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_colours.h"
#include "core/graphics/gel_geometry.h"
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bandex {

enum GelDrawMode : int32_t {
    kNewGelColours = 1, // a gel is poured
    kSameGelColours = 2, // the gel is redrawn before its bands
};

// The gel number as drawn: padded with spaces on the left to 3 characters.
std::string GelNumberText(int32_t gelNumber);

// Lays out and draws a gel of trackCount tracks numbered gelNumber; mode 1
// chooses new colours first.
void DrawGelOn(Drawing& drawing, int32_t mode, int32_t trackCount, int32_t gelNumber, GelGeometry& geometry,
    GelColours& colours, LaggedGenerator& generator);

// The gel of the record: lays out its geometry for its track count and draws
// it with its number, in new colours (mode 1) or its own.
void DrawGel(Drawing& drawing, int32_t mode, GelState& gel, LaggedGenerator& generator);

// The band distances (pixels right of the slot) of one track; empty when it
// holds no DNA. Fragments without a size have no band.
using TrackBands = std::vector<int32_t>;
TrackBands BandDistancesOf(const Lane& lane);

// The rectangle whose one-pixel outline marks a slot: one pixel round it,
// clear of the gel frame and of the nearest band (2 pixels right of the slot).
Rect SlotOutline(const Rect& slot);

// The bar of a band at distance d in track (1-based): as high as the slot,
// 2 pixels wide, its left edge d pixels right of the slot's right edge.
Rect BandRect(const GelGeometry& geometry, int32_t track, int32_t distance);

// Draws the band in the DNA colour when it lies on the gel (d < 360).
void DrawBand(Drawing& drawing, const GelGeometry& geometry, const GelColours& colours, int32_t track,
    int32_t distance);

// Every band of every track; tracks[0] is track 1. Tracks without a slot on
// the gel are ignored.
void DrawBandsOn(Drawing& drawing, const GelGeometry& geometry, const GelColours& colours,
    std::span<const TrackBands> tracks);

// Fills the selected control (a slot mark the size of its slot) in the DNA colour.
void DrawLoadedSampleMark(Drawing& drawing, const GelColours& colours);

// Fills slot `track` of the gel in the DNA colour on the selected picture
// (the bench picture): the same mark drawn straight onto the gel.
void DrawLoadedSlot(Drawing& drawing, const GelGeometry& geometry, const GelColours& colours, int32_t track);

// The pipette in Image1 of the main window, with its tip filled in the DNA
// colour: the paint handler of the pipette's paint box. Selects Image1 itself
// (in capture mode the drawing lands in the drag image).
void DrawPipette(Drawing& drawing, const ColourTriple& dna);

} // namespace bandex
