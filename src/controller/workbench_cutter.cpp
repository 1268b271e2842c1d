// The gel cutter: placed after a run, dragged over a band, and the band cut
// out into a new stored sample that later digests can use.

#include "controller/bench_state.h"
#include "controller/command_stages_apply.h"
#include "controller/commands.h"
#include "controller/dispatcher.h"
#include "controller/gel_state.h"
#include "controller/session.h"
#include "controller/workbench.h"
#include "core/bench/cut_out.h"
#include "core/bench/cutter.h"
#include "core/graphics/cutter_drawing.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "core/graphics/gel_geometry.h"
#include "core/types/rect_geometry.h"
#include "facade/facade.h"

#include <string>

namespace bandex {
namespace {

namespace bench = control::main_window;

// The answers of the question about an unphotographed gel.
constexpr int32_t kCutAnyway = kOkButton;
constexpr int32_t kPhotographFirst = kFourthButton;

constexpr int32_t kMessages = 600;
constexpr int32_t kWholeDnaText = 20;
constexpr int32_t kNoMoreSamplesText = 21;
constexpr int32_t kMarkerText = 23;
constexpr int32_t kPartialText = 24;

// The naming window's field is bound to this for as long as the binding
// lasts, so it must outlive every run of the window.
std::string& NameFieldText() {
    static std::string text;
    return text;
}

CutterCheck CheckAt(const Rect& cutter) {
    return CheckCutter(cutter, GelLanes { CurrentBench().lanes, Session().workbenchFlags.LaneLoaded },
        CurrentGelGeometry(), Session().workbenchFlags.TrackCount);
}

// Selects the cutter in use and gives its rectangle in the main window.
Rect CutterRect() {
    SelectControl(window::kMain, CurrentGelState().cutterControl);
    return Shared().ControlRect;
}

void DrawCutterPicture(CutterCue cue) {
    const Rect at = CutterRect();
    BeginImage();
    DrawCutter(at, cue);
    EndImage();
    CurrentGelState().cutterCue = cue;
}

// The session's flags say what lies under the cutter; the dispatcher's Enter
// rule and Activate gel cutter read them.
void RecordCheck(const CutterCheck& check) {
    auto& bench = Session().workbenchFlags;
    bench.NoDnaUnderCutter = check.nothingCuttable;
    bench.TooLittleDnaUnderCutter = check.tooLittle;
    bench.MarkerUnderCutter = check.markerHit;
    bench.PartialUnderCutter = check.partialHit;
    bench.CutterReady = check.CutOutAvailable();
    CurrentGelState().selectedLane = check.selectedLane;
}

CutterCheck RecordedCheck() {
    const auto& bench = Session().workbenchFlags;
    CutterCheck check;
    check.selectedLane = CurrentGelState().selectedLane;
    check.nothingCuttable = bench.NoDnaUnderCutter;
    check.tooLittle = bench.TooLittleDnaUnderCutter;
    check.markerHit = bench.MarkerUnderCutter;
    check.partialHit = bench.PartialUnderCutter;
    return check;
}

// Back above the gel, unmoved, over nothing.
void CutterHome() {
    SelectControl(window::kMain, CurrentGelState().cutterControl);
    MoveControl(kCutterHomeTop, kCutterHomeLeft, kMovePlace);
    Session().workbenchFlags.CutterMoved = false;
    RecordCheck(CutterCheck {});
    DrawCutterPicture(CutterCue::Waiting);
}

// A copy of the hole template where the cutter took the bands out.
void MarkHole(const Rect& cutter) {
    auto& gel = CurrentGelState();
    const Point place = HoleMarkPlace(cutter, CurrentGelGeometry());
    const int32_t number = bench::kFirstHoleMark + gel.holeCount;
    PickTemplate(window::kMain, gel.holeTemplate);
    SelectControl(window::kMain, gel.holeTemplate);
    CloneTemplate();
    SetControlTag(number);
    gel.holeCount += 1;
    MoveControl(place.v, place.h, kMovePlace);
    SelectControl(window::kMain, number);
    const Rect at = Shared().ControlRect;
    BeginImage();
    DrawHoleMark(at);
    EndImage();
    ShowControl(window::kMain, number);
}

// The new sample's label, uses and name: the student may edit the label.
void NameSample(int32_t s) {
    Sample& sample = CurrentBench().samples.samples[static_cast<std::size_t>(s)];
    const std::string label = SampleLabel(CurrentBench().gelCount, CurrentGelState().cutCount);
    GetIndexedString(kMessages, kWholeDnaText);
    const std::string wholeDna = Shared().TextBuffer;
    NameNewSample(sample, label,
        CurrentGelState().laneNames[static_cast<std::size_t>(CurrentGelState().selectedLane)], wholeDna);

    OpenWindow(window::kNameFragment, 0);
    if (!WindowExists(window::kNameFragment)) return; // the label stands as the name
    NameFieldText() = label;
    SelectControl(window::kNameFragment, control::fragment_name::kName);
    BindControl(kTextKind, &NameFieldText());
    WriteControl(window::kNameFragment, control::fragment_name::kName);
    RunModal(window::kNameFragment);
    ReadControl(window::kNameFragment, control::fragment_name::kName);
    sample.name = SampleNameFromField(Shared().LastText, label);
    CloseWindow(window::kNameFragment);
}

// Asks about an unphotographed gel; true when the cut goes ahead.
bool CutBeforePhotoConfirmed() {
    OpenWindow(window::kCutBeforePhoto, 0);
    if (!WindowExists(window::kCutBeforePhoto)) return false;
    RunModal(window::kCutBeforePhoto);
    const int32_t answer = Shared().ModalItem;
    CloseWindow(window::kCutBeforePhoto);
    // The student photographs now and cuts again afterwards.
    if (answer == kPhotographFirst) TakePhoto();
    return answer == kCutAnyway;
}

} // namespace

void PlaceCutter() {
    auto& gel = CurrentGelState();
    const CutterImages images = CutterImagesFor(Session().workbenchFlags.TrackCount);
    gel.cutterControl = images.cutterControl;
    gel.holeTemplate = images.holeTemplate;
    CutterHome();
    ShowControl(window::kMain, gel.cutterControl);
    Session().workbenchFlags.CutterNotPlaced = false;
}

void CutterDrag() {
    auto& gel = CurrentGelState();
    auto& bench = Session().workbenchFlags;
    if (!gel.gelRun) return;
    SelectControl(window::kMain, gel.cutterControl);
    SetCursorKind(kHandCursor);
    MoveControl(0, 0, kMoveDragControl);
    KeepOnBench(CurrentGelState().cutterControl);
    bench.CutterMoved = true;

    const CutterCheck check = CheckAt(CutterRect());
    RecordCheck(check);
    DrawCutterPicture(CueOf(check));
    ShowControl(window::kMain, gel.cutterControl); // above a hole it was dropped on
    if (check.CutOutAvailable()) {
        EnterStage(Stage::CutterOverBand);
        return;
    }
    EnterStage(Stage::CutterNotOverBand);
    if (check.markerHit) ShowIndexedMessage(kMessages, kMarkerText, MessageIcon::Error);
    if (check.partialHit) ShowIndexedMessage(kMessages, kPartialText, MessageIcon::Error);
}

bool CutterDragMoved(int32_t window, int32_t control, const Rect& at) {
    auto& gel = CurrentGelState();
    if (window != window::kMain || control != gel.cutterControl || !gel.gelRun) return false;
    const CutterCue cue = CueOf(CheckAt(at));
    if (cue == gel.cutterCue) return false;
    DrawCutterPicture(cue);
    return true;
}

void ActivateCutterCommand() {
    const auto& bench = Session().workbenchFlags;
    const int32_t message = ActivateCutterMessage(bench.CutterNotPlaced, bench.CutterMoved, RecordedCheck());
    ShowIndexedMessage(kMessages, message, MessageIcon::Information);
    Session().event.EventControl = 0;
}

void CutOutCommand() {
    auto& gel = CurrentGelState();
    const int32_t laneNumber = gel.selectedLane;
    // Only what the last check under the cutter allowed can be cut.
    if (!gel.gelRun || !RecordedCheck().CutOutAvailable() || laneNumber < 1 || laneNumber > kLaneCount)
        return;
    if (gel.runNotYetPhotographed && !gel.photographed && !CutBeforePhotoConfirmed()) return;

    const Rect cutter = CutterRect();
    const CutOutResult result = CollectCutOut(CurrentBench().lanes[static_cast<std::size_t>(laneNumber)],
        laneNumber, cutter, CurrentGelGeometry(), CurrentBench().samples);
    if (result.outcome == CutOutOutcome::NoMoreSamples)
        ShowIndexedMessage(kMessages, kNoMoreSamplesText, MessageIcon::Error);
    if (result.outcome == CutOutOutcome::Stored) {
        gel.cutCount += 1;
        NameSample(result.sampleIndex);
        CutterHome();
        MarkHole(cutter);
        ShowControl(window::kMain, gel.cutterControl);
        gel.runNotYetPhotographed = false;
        EnterStage(Stage::FragmentCutOut);
        Session().UnsavedWork = true;
    }
    Session().workbenchFlags.CutterReady = false;
}

} // namespace bandex
