// The bench's gel, the photograph and the map, drawn again for export by the
// same drawing functions that put them on the screen.

#include "controller/picture_exports.h"

#include "controller/bench_state.h"
#include "controller/gel_state.h"
#include "controller/map_state.h"
#include "controller/photo_state.h"
#include "controller/session.h"
#include "core/bench/gel_run_step.h"
#include "core/graphics/cutter_drawing.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "core/graphics/map_drawing.h"
#include "core/graphics/photo_drawing.h"
#include "core/graphics/picture_caption.h"
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"
#include "facade/picture_export.h"

#include <algorithm>

namespace bandex {
namespace {

namespace bench_controls = control::main_window;

// Room round the gel's frame in an exported gel: the lane numbers stand left of it.
constexpr int32_t kGelMarginLeft = 14;
// The margin on the top, right and bottom sides of the gel's frame.
constexpr int32_t kGelMargin = 8;

// The caption's text, built from the facts after WithToday has been applied to them.
std::string Caption(CaptionFacts facts) {
    return PictureCaption(WithToday(std::move(facts)));
}

// The student's identity as the session holds it, shared by the gel and photograph captions.
CaptionFacts StudentFacts() {
    CaptionFacts facts;
    // A name typed now or brought back by an opened work file; empty when a number was typed.
    facts.studentName = Session().StudentName;
    facts.studentNumber = Session().StudentNumber;
    return facts;
}

// The gel can be exported only while a gel is on the bench with between 4 and kLaneCount tracks.
bool GelOnBench() {
    const int32_t tracks = Session().workbenchFlags.TrackCount;
    return !CurrentGelState().noGel && tracks >= 4 && tracks <= kLaneCount;
}

// Redraws the bench's gel into an image, adding its bands only after the gel has been run.
void DrawBenchGel() {
    BeginImage();
    // Copies: drawing again changes nothing of the gel on the bench.
    GelGeometry geometry = CurrentGelGeometry();
    GelColours colours = CurrentGelColours();
    LaggedGenerator unused = CurrentBench().generator; // kept colours draw no number
    DrawGelOn(kSameGelColours, Session().workbenchFlags.TrackCount, geometry, colours, unused);
    if (CurrentGelState().gelRun)
        DrawBandsOn(geometry, colours, BandsOnGel(CurrentBench().lanes, Session().workbenchFlags));
    EndImage();
}

// Builds the gel export as stacked layers: the gel itself, then one layer per loaded-sample mark
// and one per hole mark, each tied to its own control.
PictureContent GelContent() {
    PictureContent content;
    content.layers.push_back({ bench_controls::kBenchPicture, DrawBenchGel });
    const GelState& gel = CurrentGelState();
    // The loaded-sample marks take controls kFirstSlotMark, kFirstSlotMark+1, and so on, one for
    // each mark counted in the gel state.
    for (int32_t i = 0; i < gel.loadedMarkCount; ++i)
        content.layers.push_back({ bench_controls::kFirstSlotMark + i, [] {
                                      BeginImage();
                                      DrawLoadedSampleMark();
                                  } });
    // Hole marks follow the same pattern from kFirstHoleMark, and each draws at the current
    // target's control rectangle.
    for (int32_t i = 0; i < gel.holeCount; ++i)
        content.layers.push_back({ bench_controls::kFirstHoleMark + i, [] {
                                      BeginImage();
                                      DrawHoleMark(CurrentTarget().controlRect);
                                      EndImage();
                                  } });
    // The crop is the gel area grown by the margins. For an area of (20, 30, 120, 200) as top,
    // left, bottom, right, the crop is (12, 16, 128, 208).
    const Rect area = GelArea(CurrentGelGeometry());
    content.crop = Rect { area.top - kGelMargin, area.left - kGelMarginLeft, area.bottom + kGelMargin,
        area.right + kGelMargin };
    CaptionFacts facts = StudentFacts();
    facts.gelNumber = CurrentBench().gelCount;
    content.caption = Caption(facts);
    // The gel count names the file, so gel 3 is saved as "gel-3".
    content.fileName = "gel-" + std::to_string(CurrentBench().gelCount);
    return content;
}

// `shown` counts photographs from 1. It returns null when no photograph is on screen or the index
// is outside the store; shown 2 gives photos[1].
const Photo* ShownPhoto() {
    const PhotoStore& store = Photos();
    if (!Session().workbenchFlags.PhotoShown || store.shown < 1 || store.shown > store.Count())
        return nullptr;
    return &store.photos[static_cast<size_t>(store.shown - 1)];
}

// This expects ShownPhoto to be non-null, which the availability test given to
// SetExportablePictures checks first.
PictureContent PhotoContent() {
    PictureContent content;
    // The photograph is copied into the layer's lambda, so the layer draws the photograph as it
    // was when the content was built.
    const Photo photo = *ShownPhoto();
    content.layers.push_back({ control::photograph::kPhoto, [photo] {
                                  BeginImage();
                                  DrawPhoto(photo);
                                  EndImage();
                              } });
    // The ruler is a separate layer on its own control, so it comes out on top of the photograph.
    content.layers.push_back({ control::photograph::kRuler, DrawRuler });
    CaptionFacts facts = StudentFacts();
    facts.what = "Photo";
    facts.gelNumber = photo.gelNumber;
    content.caption = Caption(facts);
    content.fileName = "photo-gel-" + std::to_string(photo.gelNumber);
    return content;
}

// The map is offered only while its window is open and its layout has at least one heading.
bool MapShown() {
    const MapState& map = CurrentMap();
    return map.settings.mapWindowOpen && !map.layout.headings.empty();
}

// A trial map gets a fixed caption and file name with no student. Any other map takes the name and
// number from the map's heading rather than from the session, so student 1234 gives "map-1234".
PictureContent MapContent() {
    PictureContent content;
    content.layers.push_back({ control::map::kPicture, [] {
                                  BeginImage();
                                  DrawMapLayout(CurrentMap().layout);
                                  EndImage();
                              } });
    const MapHeading& heading = CurrentMap().heading;
    CaptionFacts facts;
    if (heading.trial) {
        facts.what = "Trial sequence map";
        content.fileName = "map-trial";
    } else {
        facts.studentName = heading.studentName;
        facts.studentNumber = heading.studentNumber;
        facts.what = "Restriction map";
        content.fileName = "map-" + std::to_string(heading.studentNumber);
    }
    content.caption = Caption(facts);
    return content;
}

} // namespace

// Each entry gives a window, the control holding the picture, a test of whether the picture can be
// exported now, and the function that builds it.
void InstallPictureExports() {
    SetExportablePictures({
        { window::kMain, bench_controls::kBenchPicture, GelOnBench, GelContent },
        { window::kPhotograph, control::photograph::kPhoto, [] { return ShownPhoto() != nullptr; },
            PhotoContent },
        { window::kMap, control::map::kPicture, MapShown, MapContent },
    });
}

} // namespace bandex
