/*
 * Draws the gel picture, its bands, the marks of loaded slots and the pipette with the drawing
 * primitives. DrawGelOn lays out the geometry first. The band and slot functions read the slot
 * rectangles from that layout, so a gel must be laid out before its bands or marks are drawn. The
 * frame is drawn in the gel colour, and everything that holds DNA is drawn in the DNA colour.
 */
#include "core/graphics/gel_drawing.h"

#include "core/bench/gel_run.h"
#include "core/graphics/colour_codes.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/lane_numbers.h"

#include <algorithm>

namespace bandex {

namespace {

constexpr int32_t kWhiteCode = 30;
constexpr int32_t kBlackCode = 33;
// The line round each slot: the slots are white like the gel body, so
// without it a student could not see where to put the pipette's tip.
constexpr Rgb kSlotOutline { 128, 128, 128 };

} // namespace

std::string GelNumberText(int32_t gelNumber) {
    std::string text = std::to_string(gelNumber);
    // Pads to three characters: 7 becomes two spaces followed by 7, and numbers of three or more
    // digits are left unchanged.
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

void DrawGelOn(Drawing& drawing, int32_t mode, int32_t trackCount, int32_t gelNumber, GelGeometry& geometry,
    GelColours& colours, LaggedGenerator& generator) {
    LayOutGel(geometry, trackCount);
    SetPenWidth(drawing, 1);
    // Only mode 1 takes draws from the generator for new colours; any other mode redraws in the
    // colours already held.
    if (mode == kNewGelColours) colours = ChooseGelColours(generator);
    SetDrawRgb(drawing, colours.gel);
    DrawRectOutline(drawing, geometry.frame);

    // The inner frame is outlined before and after shrinking by one pixel;
    // the second call keeps the outline's empty fill, so the body stays white.
    const Rect& inner = geometry.innerFrame;
    SetPenWidth(drawing, 1);
    DrawRectOutline(drawing, { inner.top - 1, inner.left - 1, inner.bottom + 1, inner.right + 1 });
    DrawRectFilled(drawing, inner, 1);

    // Stops at the first track without a slot, so a gel laid out for 5 tracks draws slots 1 to 5.
    for (int32_t e = 1; HasSlot(geometry, e); ++e) {
        const Rect& slot = geometry.slotRects[e];
        SetDrawRgb(drawing, TripleFromRgb(kSlotOutline));
        // The grey outline lies one pixel outside the slot and is drawn before the white fill,
        // which covers only the slot itself.
        DrawRectOutline(drawing, SlotOutline(slot));
        SetDrawColour(drawing, kWhiteCode);
        DrawRectFilled(drawing, slot, kSolidFill);
        DrawLaneNumber(drawing, e, inner.left - 1, slot.top, slot.bottom);
    }

    // Puts the bottom of the gel number's text two pixels above the inner frame's bottom, 25
    // pixels in from its right edge.
    PenMoveTo(drawing, inner.right - 25, inner.bottom - 2);
    SetDrawColour(drawing, kBlackCode);
    UseDefaultTextSize(drawing); // not the size of whatever was drawn last (the map's, say)
    DrawTextAtPen(drawing, GelNumberText(gelNumber));
}

void DrawGel(Drawing& drawing, int32_t mode, GelState& gel, LaggedGenerator& generator) {
    DrawGelOn(drawing, mode, gel.trackCount, gel.gelCount, gel.geometry, gel.colours, generator);
}

TrackBands BandDistancesOf(const Lane& lane) {
    TrackBands bands;
    // Only fragments with a positive size add their distance, in the order the lane holds them.
    for (const Fragment& fragment : lane.fragments)
        if (fragment.size > 0) bands.push_back(fragment.bandDistance);
    return bands;
}

Rect SlotOutline(const Rect& slot) {
    return { slot.top - 1, slot.left - 1, slot.bottom + 1, slot.right + 1 };
}

Rect BandRect(const GelGeometry& geometry, int32_t track, int32_t distance) {
    // The track is clamped to 0..7 so the index stays inside slotRects. With the slot's right edge
    // at 45 and distance 100, the band spans x 145 to 147.
    const Rect& slot = geometry.slotRects[static_cast<size_t>(std::clamp(track, 0, 7))];
    Rect band;
    band.top = slot.top;
    band.left = slot.right + distance;
    band.right = band.left + 2;
    band.bottom = slot.top + geometry.laneWidth - 2;
    return band;
}

void DrawBand(Drawing& drawing, const GelGeometry& geometry, const GelColours& colours, int32_t track,
    int32_t distance) {
    // Bands that lie off the gel, or in tracks beyond kLaneCount or without a slot, are skipped
    // without any drawing.
    if (track > kLaneCount || !HasSlot(geometry, track) || !OnGel(distance)) return;
    SetDrawRgb(drawing, colours.dna);
    DrawRectFilled(drawing, BandRect(geometry, track, distance), kSolidFill);
}

void DrawBandsOn(Drawing& drawing, const GelGeometry& geometry, const GelColours& colours,
    std::span<const TrackBands> tracks) {
    SetDrawRgb(drawing, colours.dna);
    // Only the first kLaneCount entries are drawn; tracks[t - 1] holds track t.
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(tracks.size()), kLaneCount);
    for (int32_t t = 1; t <= count; ++t)
        for (int32_t distance : tracks[t - 1]) DrawBand(drawing, geometry, colours, t, distance);
}

void DrawLoadedSampleMark(Drawing& drawing, const GelColours& colours) {
    // The whole selected control is filled, and then EndImage closes the bracket so that the mark
    // is shown.
    const Rect own = CurrentTarget(drawing).controlRect;
    SetDrawRgb(drawing, colours.dna);
    DrawRectFilled(drawing, own, kSolidFill);
    EndImage(drawing);
}

void DrawLoadedSlot(Drawing& drawing, const GelGeometry& geometry, const GelColours& colours, int32_t track) {
    if (track > kLaneCount || !HasSlot(geometry, track)) return;
    SetDrawRgb(drawing, colours.dna);
    DrawRectFilled(drawing, geometry.slotRects[static_cast<size_t>(track)], kSolidFill);
}

void DrawPipette(Drawing& drawing, const ColourTriple& dna) {
    SelectDrawTarget(drawing, window::kMain, control::main_window::kPipette);
    // This is the corner of Image1 in window coordinates. The vertices below are offsets from it,
    // and each primitive subtracts it again.
    const Rect at = CurrentTarget(drawing).controlRect;
    const int32_t a = at.left, b = at.top;
    BeginImage(drawing);
    SetDrawRgb(drawing, dna);

    // The last vertex repeats the first, and FillPolygon pads the buffer with the last recorded
    // vertex, so the tip closes on itself.
    BeginPolygon(drawing); // the tip
    PenMoveTo(drawing, a + 18, b + 46);
    PenLineTo(drawing, a + 20, b + 49);
    PenLineTo(drawing, a, b + 78);
    PenLineTo(drawing, a + 18, b + 46);
    EndPolygon(drawing);
    FillPolygon(drawing);

    // The outline ends where it began, so the open polyline drawn by OutlinePolygon still closes.
    BeginPolygon(drawing); // the barrel, from the top right down to the point
    PenMoveTo(drawing, a + 31, b + 33);
    PenLineTo(drawing, a + 34, b + 35);
    PenLineTo(drawing, a + 54, b + 9);
    PenLineTo(drawing, a + 40, b);
    PenLineTo(drawing, a + 23, b + 27);
    PenLineTo(drawing, a + 26, b + 30);
    PenLineTo(drawing, a, b + 78);
    PenLineTo(drawing, a + 31, b + 33);
    EndPolygon(drawing);
    OutlinePolygon(drawing);

    EndImage(drawing);
}

} // namespace bandex
