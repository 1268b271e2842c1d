// The bench's gel, the photograph and the map, drawn again for export by the
// same drawing functions that put them on the screen.

#include "controller/pictures/picture_exports.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/caption_today.h"
#include "controller/common/session.h"
#include "controller/map/map_state.h"
#include "controller/photos/photo_state.h"
#include "controller/photos/sizes_window.h"
#include "core/bench/gel_run_step.h"
#include "core/graphics/cutter_drawing.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "core/graphics/map_drawing.h"
#include "core/graphics/photo_drawing.h"
#include "core/graphics/picture_caption.h"
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"
#include "facade/facade.h"
#include "facade/picture_export.h"
#include "facade/program_drawing.h"

#include <algorithm>

namespace bandex {
namespace {

namespace bench_controls = control::main_window;

// Room round the gel's frame in an exported gel: the lane numbers stand left of it.
constexpr int32_t kGelMarginLeft = 14;
// The margin on the top, right and bottom sides of the gel's frame.
constexpr int32_t kGelMargin = 8;

// The student's identity as the session holds it, shared by the gel and photograph captions.
CaptionFacts StudentFacts() {
    CaptionFacts facts;
    // A name typed now or brought back by an opened work file; empty when a number was typed.
    facts.studentName = Session().StudentName;
    facts.studentNumber = Session().StudentNumber;
    return facts;
}

// The gel is offered only while a gel is on the bench with between 4 and kLaneCount tracks, both
// read from the current gel's own state.
bool GelOnBench() {
    const int32_t tracks = CurrentGel().trackCount;
    return !CurrentGel().noGel && tracks >= 4 && tracks <= kLaneCount;
}

// Redraws the bench's gel into the program's drawing, using the current gel's geometry and colours
// and adding its bands only after a run.
void DrawBenchGel() {
    Drawing& drawing = ProgramDrawing();
    BeginImage(drawing);
    // Copies: drawing again changes nothing of the gel on the bench.
    const GelState& gel = CurrentGel();
    GelGeometry geometry = gel.geometry;
    GelColours colours = gel.colours;
    LaggedGenerator unused = CurrentBench().generator; // kept colours draw no number
    // The gel count is passed to the drawing along with the track count.
    DrawGelOn(drawing, kSameGelColours, gel.trackCount, gel.gelCount, geometry, colours, unused);
    // The bands come from the gel state itself.
    if (gel.gelRun) DrawBandsOn(drawing, geometry, colours, BandsOnGel(gel));
    EndImage(drawing);
}

// Builds the gel export as stacked layers: the gel, then a layer per loaded-sample mark from
// kFirstSlotMark and a layer per cutter hole from kFirstHoleMark.
PictureContent GelContent() {
    PictureContent content;
    content.layers.push_back({ bench_controls::kBenchPicture, DrawBenchGel });
    const GelState& gel = CurrentGel();
    for (int32_t i = 0; i < gel.loadedMarkCount; ++i)
        content.layers.push_back({ bench_controls::kFirstSlotMark + i, [] {
                                      Drawing& drawing = ProgramDrawing();
                                      BeginImage(drawing);
                                      // Each mark is drawn in the current gel's colours.
                                      DrawLoadedSampleMark(drawing, CurrentGel().colours);
                                  } });
    for (int32_t i = 0; i < gel.cutter.holeCount; ++i)
        content.layers.push_back({ bench_controls::kFirstHoleMark + i, [] {
                                      Drawing& drawing = ProgramDrawing();
                                      BeginImage(drawing);
                                      DrawHoleMark(drawing, CurrentTarget(drawing).controlRect);
                                      EndImage(drawing);
                                  } });
    // The crop is the gel area grown by the margins. An area of (20, 30, 120, 200) as top, left,
    // bottom, right gives (12, 16, 128, 208).
    const Rect area = GelArea(gel.geometry);
    content.crop = Rect { area.top - kGelMargin, area.left - kGelMarginLeft, area.bottom + kGelMargin,
        area.right + kGelMargin };
    CaptionFacts facts = StudentFacts();
    facts.gelNumber = gel.gelCount;
    content.caption = CaptionOfToday(facts);
    // A gel count of 3 gives the file name "gel-3".
    content.fileName = "gel-" + std::to_string(gel.gelCount);
    return content;
}

// `shown` counts photographs from 1. It returns null when the store reports nothing on screen or
// the index is outside the store; shown 2 gives photos[1].
const Photo* ShownPhoto() {
    const PhotoStore& store = Photos();
    if (!store.OnScreen() || store.shown < 1 || store.shown > store.Count()) return nullptr;
    return &store.photos[static_cast<size_t>(store.shown - 1)];
}

// This expects ShownPhoto to be non-null, which its availability test in InstallPictureExports
// checks first.
PictureContent PhotoContent() {
    PictureContent content;
    // The photograph is copied into the layer's lambda, so the drawing does not depend on the
    // store afterwards.
    const Photo photo = *ShownPhoto();
    content.layers.push_back({ control::photograph::kPhoto, [photo] {
                                  Drawing& drawing = ProgramDrawing();
                                  BeginImage(drawing);
                                  DrawPhoto(drawing, photo);
                                  EndImage(drawing);
                              } });
    // The ruler is its own layer on its own control, drawn over the photograph.
    content.layers.push_back({ control::photograph::kRuler, [] { DrawRuler(ProgramDrawing()); } });
    CaptionFacts facts = StudentFacts();
    facts.what = "Photo";
    facts.gelNumber = photo.gelNumber;
    content.caption = CaptionOfToday(facts);
    content.fileName = "photo-gel-" + std::to_string(photo.gelNumber);
    return content;
}

// The map is offered only while its window is open and its layout has at least one heading.
bool MapShown() {
    const MapState& map = CurrentMap();
    return map.settings.mapWindowOpen && !map.layout.headings.empty();
}

// The caption and file name come from the map's heading, not from the session; a student number of
// 1234 gives "map-1234".
PictureContent MapContent() {
    PictureContent content;
    content.layers.push_back({ control::map::kPicture, [] {
                                  Drawing& drawing = ProgramDrawing();
                                  BeginImage(drawing);
                                  DrawMapLayout(drawing, CurrentMap().layout);
                                  EndImage(drawing);
                              } });
    const MapHeading& heading = CurrentMap().heading;
    CaptionFacts facts;
    // A trial map carries no student and always gets the same file name.
    if (heading.trial) {
        facts.what = "Trial sequence map";
        content.fileName = "map-trial";
    } else {
        facts.studentName = heading.studentName;
        facts.studentNumber = heading.studentNumber;
        facts.what = "Restriction map";
        content.fileName = "map-" + std::to_string(heading.studentNumber);
    }
    content.caption = CaptionOfToday(facts);
    return content;
}

} // namespace

// The three pictures built here are registered together with the entry that the sizes window
// supplies for itself through SizesPictureExport.
void InstallPictureExports() {
    SetExportablePictures({
        { window::kMain, bench_controls::kBenchPicture, GelOnBench, GelContent },
        { window::kPhotograph, control::photograph::kPhoto, [] { return ShownPhoto() != nullptr; },
            PhotoContent },
        { window::kMap, control::map::kPicture, MapShown, MapContent },
        SizesPictureExport(),
    });
}

} // namespace bandex
