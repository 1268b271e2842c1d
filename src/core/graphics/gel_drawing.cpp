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
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

void DrawGelOn(int32_t mode, int32_t trackCount, int32_t gelNumber, GelGeometry& geometry,
    GelColours& colours, LaggedGenerator& generator) {
    LayOutGel(geometry, trackCount);
    SetPenWidth(1);
    if (mode == kNewGelColours) colours = ChooseGelColours(generator);
    SetDrawRgb(colours.gel);
    DrawRectOutline(geometry.frame);

    // The inner frame is outlined before and after shrinking by one pixel;
    // the second call keeps the outline's empty fill, so the body stays white.
    const Rect& inner = geometry.innerFrame;
    SetPenWidth(1);
    DrawRectOutline({ inner.top - 1, inner.left - 1, inner.bottom + 1, inner.right + 1 });
    DrawRectFilled(inner, 1);

    for (int32_t e = 1; HasSlot(geometry, e); ++e) {
        const Rect& slot = geometry.slotRects[e];
        SetDrawRgb(TripleFromRgb(kSlotOutline));
        DrawRectOutline(SlotOutline(slot));
        SetDrawColour(kWhiteCode);
        DrawRectFilled(slot, kSolidFill);
        DrawLaneNumber(e, inner.left - 1, slot.top, slot.bottom);
    }

    PenMoveTo(inner.right - 25, inner.bottom - 2);
    SetDrawColour(kBlackCode);
    DrawTextAtPen(GelNumberText(gelNumber));
}

void DrawGel(int32_t mode, GelState& gel, LaggedGenerator& generator) {
    DrawGelOn(mode, gel.trackCount, gel.gelCount, gel.geometry, gel.colours, generator);
}

TrackBands BandDistancesOf(const Lane& lane) {
    TrackBands bands;
    for (const Fragment& fragment : lane.fragments)
        if (fragment.size > 0) bands.push_back(fragment.bandDistance);
    return bands;
}

Rect SlotOutline(const Rect& slot) {
    return { slot.top - 1, slot.left - 1, slot.bottom + 1, slot.right + 1 };
}

Rect BandRect(const GelGeometry& geometry, int32_t track, int32_t distance) {
    const Rect& slot = geometry.slotRects[static_cast<size_t>(std::clamp(track, 0, 7))];
    Rect band;
    band.top = slot.top;
    band.left = slot.right + distance;
    band.right = band.left + 2;
    band.bottom = slot.top + geometry.laneWidth - 2;
    return band;
}

void DrawBand(const GelGeometry& geometry, const GelColours& colours, int32_t track, int32_t distance) {
    if (track > kLaneCount || !HasSlot(geometry, track) || !OnGel(distance)) return;
    SetDrawRgb(colours.dna);
    DrawRectFilled(BandRect(geometry, track, distance), kSolidFill);
}

void DrawBandsOn(const GelGeometry& geometry, const GelColours& colours, std::span<const TrackBands> tracks) {
    SetDrawRgb(colours.dna);
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(tracks.size()), kLaneCount);
    for (int32_t t = 1; t <= count; ++t)
        for (int32_t distance : tracks[t - 1]) DrawBand(geometry, colours, t, distance);
}

void DrawLoadedSampleMark(const GelColours& colours) {
    const Rect own = CurrentTarget().controlRect;
    SetDrawRgb(colours.dna);
    DrawRectFilled(own, kSolidFill);
    EndImage();
}

void DrawLoadedSlot(const GelGeometry& geometry, const GelColours& colours, int32_t track) {
    if (track > kLaneCount || !HasSlot(geometry, track)) return;
    SetDrawRgb(colours.dna);
    DrawRectFilled(geometry.slotRects[static_cast<size_t>(track)], kSolidFill);
}

void DrawPipette(const ColourTriple& dna) {
    SelectDrawTarget(window::kMain, control::main_window::kPipette);
    const Rect at = CurrentTarget().controlRect;
    const int32_t a = at.left, b = at.top;
    BeginImage();
    SetDrawRgb(dna);

    BeginPolygon(); // the tip
    PenMoveTo(a + 18, b + 46);
    PenLineTo(a + 20, b + 49);
    PenLineTo(a, b + 78);
    PenLineTo(a + 18, b + 46);
    EndPolygon();
    FillPolygon();

    BeginPolygon(); // the barrel, from the top right down to the point
    PenMoveTo(a + 31, b + 33);
    PenLineTo(a + 34, b + 35);
    PenLineTo(a + 54, b + 9);
    PenLineTo(a + 40, b);
    PenLineTo(a + 23, b + 27);
    PenLineTo(a + 26, b + 30);
    PenLineTo(a, b + 78);
    PenLineTo(a + 31, b + 33);
    EndPolygon();
    OutlinePolygon();

    EndImage();
}

} // namespace bandex
