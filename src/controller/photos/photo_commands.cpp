// The Photo menu: taking a photograph of a run gel, showing one with the
// ruler over it, putting it away and throwing one out.

#include "controller/photos/photo_commands.h"

#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/messages.h"
#include "controller/common/session.h"
#include "controller/photos/photo_state.h"
#include "controller/photos/sizes_window.h"
#include "controller/photos/tool_window_places.h"
#include "core/bench/pipette_slot.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/photo_drawing.h"
#include "core/graphics/picture_descriptions.h"
#include "core/numbers/codes.h"
#include "core/numbers/controls.h"
#include "core/numbers/menus.h"
#include "core/numbers/messages.h"
#include "core/numbers/windows.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"

#include <string>

namespace bandex {
namespace {

constexpr int32_t kPhotoListGroup = 1050;

// "<text> <gel number>", e.g. "Saved as gel photo 3".
std::string WithGelNumber(int32_t text, int32_t gelNumber) {
    GetIndexedString(message::kGroup, text);
    return Shared().TextBuffer + " " + std::to_string(gelNumber);
}

// The photo dialogs list the photographs by their gel numbers.
void WritePhotoNames() {
    const PhotoStore& store = Photos();
    for (int32_t p = 1; p <= store.Count(); ++p) {
        Shared().TextBuffer = PhotoName(store.photos[static_cast<size_t>(p - 1)]);
        SetIndexedString(kPhotoListGroup, p, 0);
    }
}

void ShowCutterIfRun(bool shown) {
    const GelState& gel = CurrentGel();
    if (!gel.gelRun || Session().NoFragments) return;
    if (shown)
        ShowControl(window::kMain, gel.cutter.control);
    else
        HideControl(window::kMain, gel.cutter.control);
}

// The words assistive technology reads for the photograph shown.
void DescribePhotoPicture(const Photo& photo) {
    SetControlDescription(window::kPhotograph, control::photograph::kPhoto, DescribePhoto(photo));
}

} // namespace

void TakePhoto() {
    PhotoStore& store = Photos();
    if (store.Full()) {
        ShowIndexedMessage(message::kGroup, message::kNoRoomForPhotos, MessageIcon::Error);
        EnterStage(Stage::PhotoStoreFull);
        return;
    }
    GelState& gel = CurrentGel();
    Shared().TextBuffer = WithGelNumber(message::kSavedAsGelPhoto, gel.gelCount);
    ShowNoticeMessage();
    EnterStage(Stage::PhotoTaken);
    AddPhoto(store, PhotographGel(gel));
    gel.photographed = true;
    Session().PhotosUnsaved = true;
}

void RetrievePhoto() {
    const PhotoStore& store = Photos();
    WritePhotoNames();
    RunDialog({ .window = window::kRetrievePhoto, .checks = kListOnly });
    int32_t s = Dialog().DialogListChoice;
    if (store.Count() == 1 && s < 1) s = 1;
    if (Dialog().DialogConfirmed != 1 || s < 1 || s > store.Count()) return;
    const Photo& photo = store.photos[static_cast<size_t>(s - 1)];

    Photos().shown = s;
    ShowCutterIfRun(false);
    OpenWindow(window::kPhotograph, kOpenToolWindow);
    OfferSizesOnPhotograph();
    Shared().FileNameBuffer = WithGelNumber(message::kPhotoOfGel, photo.gelNumber);
    SetWindowTitle();

    Drawing& drawing = ProgramDrawing();
    SelectControl(window::kPhotograph, control::photograph::kPhoto);
    BeginImage(drawing);
    DrawPhoto(drawing, photo);
    EndImage(drawing);
    DescribePhotoPicture(photo);
    ShowControl(window::kPhotograph, control::photograph::kPhoto);

    SelectControl(window::kPhotograph, control::photograph::kRuler);
    DrawRuler(drawing);
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    MoveControl(kRulerHomeTop, kRulerHomeLeft, kMovePlace);
    ShowControl(window::kPhotograph, control::photograph::kRuler);
    PlacePhotographWindow();
    ShowWindow(window::kPhotograph);

    EnterStage(Stage::PhotoShown);
    SelectControlFocus(window::kPhotograph, control::photograph::kKeyEntry);
    SetKeyCapture(1);
}

// Closes the photograph window and gives the bench back its commands; also
// when the photograph it showed has just been thrown out of the store.
static void ClosePhotoWindow() {
    CloseSizesWindow();
    CloseWindow(window::kPhotograph);
    UpdateWindow();
    Photos().shown = 0;
    EnterStage(Stage::PhotoPutAway);
    ShowCutterIfRun(true);
    // The keys go back to a pipette still waiting to be placed, else nowhere.
    if (CurrentGel().pipette.active) {
        SelectControlFocus(window::kMain, control::main_window::kKeyEntry);
        SetKeyCapture(1);
    } else {
        SetKeyCapture(0);
    }
}

void PutAwayPhoto() {
    if (Photos().OnScreen()) ClosePhotoWindow();
}

void ThrowOutPhoto() {
    PhotoStore& store = Photos();
    WritePhotoNames();
    RunDialog({ .window = window::kThrowOutPhoto, .checks = kListOnly });
    const int32_t s = Dialog().DialogListChoice;
    const bool photoOnScreen = store.OnScreen();
    if (Dialog().DialogConfirmed == 1 && s >= 1 && RemovePhoto(store, s)) {
        WritePhotoNames();
        // The photograph on the screen was the one thrown out: it goes too.
        if (photoOnScreen && !store.OnScreen()) ClosePhotoWindow();
    }
    // The line after the last photograph is blanked in every case.
    Shared().TextBuffer.clear();
    SetIndexedString(kPhotoListGroup, store.Count() + 1, 0);
    // With no photograph left there is nothing to retrieve or throw out.
    if (store.Count() == 0) {
        DisableMenuItem(menu::kRetrievePhoto);
        DisableMenuItem(menu::kThrowOutPhoto);
    }
}

void RulerKey(int32_t code) {
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    const Point place = NudgedByArrowKey({ Shared().ControlRect.left, Shared().ControlRect.top }, code);
    MoveControl(place.v, place.h, kMovePlace);
}

void DragRuler() {
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    SetCursorKind(kHandCursor);
    MoveControl(0, 0, kMoveDragControl);
}

} // namespace bandex
