// The gel cutter: placed after a run, dragged over a band, and the band cut
// out into a new stored sample that later digests can use.

#include "controller/workbench/workbench_cutter.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/messages.h"
#include "controller/common/session.h"
#include "controller/photos/photo_commands.h"
#include "controller/workbench/pipette.h"
#include "core/bench/cut_out.h"
#include "core/bench/cutter.h"
#include "core/bench/gel_stage.h"
#include "core/bench/gel_state.h"
#include "core/graphics/cutter_drawing.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "core/graphics/gel_geometry.h"
#include "core/numbers/messages.h"
#include "core/types/rect_geometry.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"

#include <string>

namespace bandex {
namespace {

namespace bench = control::main_window;

// The answers of the question about an unphotographed gel.
constexpr int32_t kCutAnyway = kOkButton;
constexpr int32_t kPhotographFirst = kFourthButton;

// The naming window's field is bound to this for as long as the binding
// lasts, so it must outlive every run of the window.
std::string& NameFieldText() {
    static std::string text;
    return text;
}

// Selects the cutter in use and gives its rectangle in the main window.
Rect CutterRect() {
    SelectControl(window::kMain, CurrentGel().cutter.control);
    return Shared().ControlRect;
}

void DrawCutterPicture(CutterCue cue) {
    const Rect at = CutterRect();
    Drawing& drawing = ProgramDrawing();
    BeginImage(drawing);
    DrawCutter(drawing, at, cue);
    EndImage(drawing);
    CurrentGel().cutter.cue = cue;
}

// Moves the cutter's image above the gel and draws it waiting; the record
// says where it is (PlaceCutterFor, SendCutterHome).
void ShowCutterHome() {
    SelectControl(window::kMain, CurrentGel().cutter.control);
    MoveControl(kCutterHomeTop, kCutterHomeLeft, kMovePlace);
    DrawCutterPicture(CutterCue::Waiting);
}

// A copy of the hole template where the cutter took the bands out.
void MarkHole(const Rect& cutter) {
    auto& gel = CurrentGel();
    const Point place = HoleMarkPlace(cutter, gel.geometry);
    const int32_t number = bench::kFirstHoleMark + gel.cutter.holeCount;
    PickTemplate(window::kMain, gel.cutter.holeTemplate);
    SelectControl(window::kMain, gel.cutter.holeTemplate);
    CloneTemplate();
    SetControlTag(number);
    gel.cutter.holeCount += 1;
    MoveControl(place.v, place.h, kMovePlace);
    SelectControl(window::kMain, number);
    const Rect at = Shared().ControlRect;
    Drawing& drawing = ProgramDrawing();
    BeginImage(drawing);
    DrawHoleMark(drawing, at);
    EndImage(drawing);
    ShowControl(window::kMain, number);
}

// The new sample's label, uses and name: the student may edit the label.
void NameSample(int32_t s) {
    const GelState& gel = CurrentGel();
    Sample& sample = CurrentBench().samples.samples[static_cast<std::size_t>(s)];
    const std::string label = SampleLabel(gel.gelCount, gel.cutter.cutCount);
    GetIndexedString(message::kGroup, message::kWholeDna);
    const std::string wholeDna = Shared().TextBuffer;
    NameNewSample(
        sample, label, gel.lanes[static_cast<std::size_t>(gel.cutter.check.selectedLane)].dnaName, wholeDna);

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
    auto& gel = CurrentGel();
    PlaceCutterFor(gel);
    ShowCutterHome();
    ShowControl(window::kMain, gel.cutter.control);
}

void CutterDrag() {
    auto& gel = CurrentGel();
    if (!gel.gelRun) return;
    SelectControl(window::kMain, gel.cutter.control);
    SetCursorKind(kHandCursor);
    MoveControl(0, 0, kMoveDragControl);
    KeepOnBench(gel.cutter.control);
    gel.cutter.moved = true;

    const CutterCheck check = CheckCutter(CutterRect(), gel);
    RecordCutterCheck(gel.cutter, check);
    DrawCutterPicture(CueOf(check));
    ShowControl(window::kMain, gel.cutter.control); // above a hole it was dropped on
    if (check.CutOutAvailable()) {
        EnterStage(Stage::CutterOverBand);
        return;
    }
    EnterStage(Stage::CutterNotOverBand);
    if (check.markerHit) ShowIndexedMessage(message::kGroup, message::kCannotCutMarker, MessageIcon::Error);
    if (check.partialHit) ShowIndexedMessage(message::kGroup, message::kCannotCutPartial, MessageIcon::Error);
}

bool CutterDragMoved(int32_t window, int32_t control, const Rect& at) {
    const GelState& gel = CurrentGel();
    if (window != window::kMain || control != gel.cutter.control || !gel.gelRun) return false;
    const CutterCue cue = CueOf(CheckCutter(at, gel));
    if (cue == gel.cutter.cue) return false;
    DrawCutterPicture(cue);
    return true;
}

void ActivateCutterCommand() {
    const CutterState& cutter = CurrentGel().cutter;
    const int32_t notice = ActivateCutterMessage(!cutter.placed, cutter.moved, cutter.check);
    ShowIndexedMessage(message::kGroup, notice, MessageIcon::Information);
    Session().event.EventControl = 0;
}

void CutOutCommand() {
    auto& gel = CurrentGel();
    const int32_t laneNumber = gel.cutter.check.selectedLane;
    // Only what the last check under the cutter allowed can be cut.
    if (!gel.gelRun || !gel.cutter.check.CutOutAvailable() || laneNumber < 1 || laneNumber > kLaneCount)
        return;
    if (RunUnphotographed(gel) && !CutBeforePhotoConfirmed()) return;

    const Rect cutter = CutterRect();
    const CutOutResult result = CollectCutOut(gel.lanes[static_cast<std::size_t>(laneNumber)], laneNumber,
        cutter, gel.geometry, CurrentBench().samples);
    if (result.outcome == CutOutOutcome::NoMoreSamples)
        ShowIndexedMessage(message::kGroup, message::kNoMoreSamples, MessageIcon::Error);
    if (result.outcome == CutOutOutcome::Stored) {
        gel.cutter.cutCount += 1;
        NameSample(result.sampleIndex);
        SendCutterHome(gel.cutter);
        ShowCutterHome();
        MarkHole(cutter);
        ShowControl(window::kMain, gel.cutter.control);
        gel.runNotYetPhotographed = false;
        EnterStage(Stage::FragmentCutOut);
        Session().UnsavedWork = true;
    }
    gel.cutter.ready = false;
}

} // namespace bandex
