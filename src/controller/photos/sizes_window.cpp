/*
 * Runs the sizes window, which turns band distances measured on a photograph into sizes read off a
 * standard curve. OpenSizesWindow finds or makes the page of the photograph on show, writes its
 * sheet into the controls and works out the results. The click, choice and field handlers then
 * change that page's sheet and call ShowResults, which works everything out again from the sheet.
 * Each kind of control is numbered in a run from its first constant, by a band or row counted from
 * 1. Every handler does nothing while no page is shown, and SizesPictureExport offers the table
 * and the plot, with a caption, for saving as a picture.
 */
#include "controller/photos/sizes_window.h"

#include "controller/common/caption_today.h"
#include "controller/common/session.h"
#include "controller/photos/photo_state.h"
#include "controller/photos/sizes_state.h"
#include "controller/photos/tool_window_places.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/picture_caption.h"
#include "core/graphics/standard_curve_drawing.h"
#include "core/numbers/codes.h"
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"
#include "core/sizes/ruler_reading.h"
#include "core/sizes/sizes_texts.h"
#include "core/strings/aid_texts.h"
#include "facade/program_drawing.h"

#include <algorithm>
#include <string>

namespace bandex {
namespace {

namespace controls = control::sizes;

constexpr int32_t kTitle = 1; // "Sizes from a marker: photo of gel %1"
constexpr int32_t kPictureName = 2; // "Sizes from a marker"

// Band 1 gets the first control of the run, so the distance field of band 3 is
// kFirstMarkerDistance + 2; the other numbering helpers below work the same way.
int32_t MarkerDistanceField(int32_t band) {
    return controls::kFirstMarkerDistance - 1 + band;
}
int32_t MarkerSizeLabel(int32_t band) {
    return controls::kFirstMarkerSize - 1 + band;
}
int32_t InCurveCheck(int32_t band) {
    return controls::kFirstInCurve - 1 + band;
}
int32_t UnknownDistanceField(int32_t row) {
    return controls::kFirstUnknownDistance - 1 + row;
}
int32_t UnknownSizeLabel(int32_t row) {
    return controls::kFirstUnknownSize - 1 + row;
}

int32_t UnknownRowCount(const SizesSheet& sheet) {
    return static_cast<int32_t>(sheet.unknownBands.size());
}

// Covers all kMarkerSizeRoom fields, hidden or not; NextField and RowForReading also test against
// the chosen marker's band count.
bool IsMarkerField(int32_t control) {
    return control >= MarkerDistanceField(1) && control <= MarkerDistanceField(kMarkerSizeRoom);
}
// The upper bound follows the sheet's bands: with no unknown bands it falls one below the first
// field, so no control matches.
bool IsUnknownField(int32_t control, const SizesSheet& sheet) {
    return control >= UnknownDistanceField(1) && control <= UnknownDistanceField(UnknownRowCount(sheet));
}
bool IsInCurveCheck(int32_t control) {
    return control >= InCurveCheck(1) && control <= InCurveCheck(kMarkerSizeRoom);
}

// The text typed in a field: its place in the sheet.
std::string* SheetField(SizesSheet& sheet, int32_t control) {
    // A marker field gives the distance at its 0-based band, e.g. kFirstMarkerDistance + 2 gives
    // index 2, the third band.
    if (IsMarkerField(control))
        return &MarkerDistances(sheet)[static_cast<std::size_t>(control - MarkerDistanceField(1))];
    if (IsUnknownField(control, sheet))
        return &sheet.unknownBands[static_cast<std::size_t>(control - UnknownDistanceField(1))].distance;
    // Any other control gives null, which the edit and Enter handlers take as a control to ignore.
    return nullptr;
}

void SetCaption(int32_t control, const std::string& text) {
    SelectControl(window::kSizes, control);
    SetCtlTitle(text);
}

void SetTicked(int32_t control, bool on) {
    SelectControl(window::kSizes, control);
    SetCtlValue(on ? 1 : 0);
}

// Reads the check as it stands after a click; only a value of 1 counts as ticked.
bool Ticked(int32_t control) {
    SelectControl(window::kSizes, control);
    return GetCtlValue(0) == 1;
}

void ShowOrHide(int32_t control, bool shown) {
    if (shown)
        ShowControl(window::kSizes, control);
    else
        HideControl(window::kSizes, control);
}

// The marker's bands: a size, a distance field and a check "in the curve"
// for each, none for the rest; and what "†" means, where a band has it.
void WriteMarkerRows(const SizesSheet& sheet) {
    const Marker& marker = SheetMarker(sheet);
    // Every room is walked, so the rows left over from a marker with more bands are hidden.
    for (int32_t band = 1; band <= kMarkerSizeRoom; ++band) {
        const bool used = band <= marker.count;
        for (int32_t control : { MarkerSizeLabel(band), MarkerDistanceField(band), InCurveCheck(band) })
            ShowOrHide(control, used);
        if (!used) continue;
        const std::string size = MarkerBandText(marker, band - 1);
        SetCaption(MarkerSizeLabel(band), size);
        // The band's size describes its distance field and its check, because the field's caption
        // holds the typed distance, not the size.
        SetControlDescription(window::kSizes, MarkerDistanceField(band), size);
        SetControlDescription(window::kSizes, InCurveCheck(band), size);
        SetCaption(MarkerDistanceField(band), MarkerDistances(sheet)[static_cast<std::size_t>(band - 1)]);
        SetTicked(InCurveCheck(band), InCurve(sheet, band - 1));
    }
    ShowOrHide(controls::kRangeNote, MarkerHasBandBeyondLogRange(sheet));
}

// A row for every band of the photograph: its lane, its place in the lane
// and what was typed for it.
void WriteUnknownRows(const SizesSheet& sheet) {
    // The list gets one row per band of the photograph before the rows are written.
    SetRowCount(window::kSizes, controls::kUnknownRows, UnknownRowCount(sheet));
    for (int32_t row = 1; row <= UnknownRowCount(sheet); ++row) {
        const UnknownBand& band = sheet.unknownBands[static_cast<std::size_t>(row - 1)];
        SetCaption(controls::kFirstUnknownLane - 1 + row, std::to_string(band.lane));
        SetCaption(controls::kFirstUnknownBand - 1 + row, std::to_string(band.band));
        SetCaption(UnknownDistanceField(row), band.distance);
        SetControlDescription(window::kSizes, UnknownDistanceField(row), LaneAndBandText(band));
    }
}

void WriteSheet(const SizesSheet& sheet) {
    // Each marker choice shows its MarkerTable caption and is ticked only when it is the sheet's
    // marker, counted from 1.
    for (int32_t m = 1; m <= kMarkerCount; ++m) {
        SetCaption(controls::kFirstMarker - 1 + m,
            std::string(MarkerTable[static_cast<std::size_t>(m - 1)].choiceCaption));
        SetTicked(controls::kFirstMarker - 1 + m, sheet.marker == m);
    }
    SetTicked(controls::kStraightLine, sheet.curve == CurveKind::StraightLine);
    SetTicked(controls::kPointToPoint, sheet.curve == CurveKind::PointToPoint);
    WriteMarkerRows(sheet);
    WriteUnknownRows(sheet);
}

// Draws into the rectangle of the control CurrentTarget gives; ShowResults selects the plot
// control just before.
void DrawPlot(const SizesResult& result) {
    BeginImage(ProgramDrawing());
    DrawStandardCurve(ProgramDrawing(), CurrentTarget(ProgramDrawing()).controlRect, result);
    EndImage(ProgramDrawing());
}

void DrawTable(const SizesSheet& sheet, const SizesResult& result) {
    BeginImage(ProgramDrawing());
    DrawSizesTable(ProgramDrawing(), CurrentTarget(ProgramDrawing()).controlRect, sheet, result);
    EndImage(ProgramDrawing());
}

// The sizes read off the curve, the note and the curve itself, from the sheet as it is.
void ShowResults(const SizesSheet& sheet) {
    // Worked out again from the sheet on each call, so every handler only needs to change the
    // sheet and call this.
    const SizesResult result = WorkOutSizes(sheet);
    for (int32_t row = 1; row <= UnknownRowCount(sheet); ++row) {
        const auto& reading = result.readings[static_cast<std::size_t>(row - 1)];
        // A band with no reading gets an empty caption, so a size shown before is cleared.
        SetCaption(UnknownSizeLabel(row), reading ? ReadingText(*reading) : std::string());
    }
    SetCaption(controls::kNote, SizesNote(sheet, result));
    SelectControl(window::kSizes, controls::kPlot);
    DrawPlot(result);
    SetControlDescription(window::kSizes, controls::kPlot, DescribeStandardCurve(sheet, result));
}

const Photo* PhotoOnShow() {
    const PhotoStore& store = Photos();
    // Null unless a photograph is on screen and shown is a valid index, counted from 1, into the
    // store.
    if (!Photos().OnScreen() || store.shown < 1 || store.shown > store.Count()) return nullptr;
    return &store.photos[static_cast<std::size_t>(store.shown - 1)];
}

// The field after this one: down the marker's bands, then down the unknown bands.
int32_t NextField(int32_t control, const SizesSheet& sheet) {
    // With a five-band marker, band 3's field leads to band 4's, and band 5's to the first unknown
    // row, or stays where it is when there are none; the last unknown row also stays.
    if (IsMarkerField(control) && control < MarkerDistanceField(SheetMarker(sheet).count)) return control + 1;
    if (IsMarkerField(control)) return UnknownRowCount(sheet) > 0 ? UnknownDistanceField(1) : control;
    if (IsUnknownField(control, sheet) && control < UnknownDistanceField(UnknownRowCount(sheet)))
        return control + 1;
    return control;
}

// The row the ruler's reading goes into: the field being filled in, or the
// first marker band without a distance.
int32_t RowForReading(const SizesSheet& sheet) {
    const int32_t focused = FocusedControl(window::kSizes);
    const int32_t count = SheetMarker(sheet).count;
    // A focused marker field counts only within the marker's bands, since the fields beyond them
    // are hidden.
    if ((IsMarkerField(focused) && focused <= MarkerDistanceField(count)) || IsUnknownField(focused, sheet))
        return focused;
    for (int32_t band = 1; band <= count; ++band)
        if (ReadDistance(MarkerDistances(sheet)[static_cast<std::size_t>(band - 1)]).state
            == DistanceState::Empty)
            return MarkerDistanceField(band);
    // When every band already has a distance, or the marker has no bands, band 1's field takes the
    // reading.
    return MarkerDistanceField(1);
}

void FromRuler(SizesSheet& sheet) {
    // Without the photograph window or its ruler there is nothing to read, and the sheet is left
    // as it was.
    if (!WindowExists(window::kPhotograph)) return;
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    if (!Selection().found) return;
    // The ruler's left edge is the place read; its distance is turned into text, so it is stored
    // just like a typed one.
    const std::string reading = DistanceText(RulerReading(Shared().ControlRect.left));
    const int32_t field = RowForReading(sheet);
    *SheetField(sheet, field) = reading;
    // The sheet and the field are both set, since changing the sheet alone does not change what
    // the field shows.
    SetCaption(field, reading);
    ShowResults(sheet);
    // The next band is measured the same way.
    SelectControlFocus(window::kSizes, NextField(field, sheet));
}

CaptionFacts SizesCaptionFacts(const Photo& photo) {
    CaptionFacts facts;
    // The name goes on the caption only when one was entered; the number always does.
    if (Session().NameEntered) facts.studentName = Session().StudentName;
    facts.studentNumber = Session().StudentNumber;
    facts.gelNumber = photo.gelNumber;
    facts.what = AidText(kSizesTexts, kPictureName);
    return facts;
}

PictureContent SizesContent() {
    PictureContent content;
    // Copied, so the drawing layers keep this sheet and result whatever happens to the page list
    // later; the export's availability test is that a page is shown.
    const SizesPage page = *ShownSizesPage();
    const SizesResult result = WorkOutSizes(page.sheet);
    // The table may run longer than the fields it stands for: a gel with many bands.
    SelectControl(window::kSizes, controls::kTable);
    Rect table = Shared().ControlRect;
    // E.g. fields 200 high and a table needing 320 give a layer 320 high from the same top; a
    // shorter table keeps the control's own height.
    table.bottom = std::max(table.bottom, table.top + SizesTableHeight(page.sheet, result));
    content.layers.push_back({ controls::kTable, [page, result] { DrawTable(page.sheet, result); }, table });
    content.layers.push_back({ controls::kPlot, [result] { DrawPlot(result); } });
    content.caption = CaptionOfToday(SizesCaptionFacts(page.photo));
    // Gel 3 gives "sizes-gel-3".
    content.fileName = "sizes-gel-" + std::to_string(page.photo.gelNumber);
    return content;
}

} // namespace

void OpenSizesWindow() {
    const Photo* photo = PhotoOnShow();
    // Nothing opens unless the window is offered in this session and a photograph is on screen.
    if (!Session().SizesWindowOffered || !photo) return;
    SizesState& state = CurrentSizes();
    // Finds or makes the photograph's page; shown is set from the index returned, after stale
    // pages have been dropped.
    state.shown = SizesPageFor(*photo, Photos());
    // Placing and focusing happen only when the window is first opened; showing another
    // photograph's page in the open window keeps its place and its focus.
    const bool opening = !WindowExists(window::kSizes);
    if (opening) OpenWindow(window::kSizes, kOpenToolWindow);
    Shared().FileNameBuffer = FillIn(AidText(kSizesTexts, kTitle), { std::to_string(photo->gelNumber) });
    SelectControl(window::kSizes, controls::kPlot);
    SetWindowTitle();
    // Taken through ShownSizesPage, so it points into the page list as it is after SizesPageFor.
    SizesSheet& sheet = ShownSizesPage()->sheet;
    WriteSheet(sheet);
    ShowResults(sheet);
    // Beside the photograph, so that its ruler can still be laid on the bands.
    if (opening) PlaceSizesWindow();
    ShowWindow(window::kSizes);
    if (opening) SelectControlFocus(window::kSizes, RowForReading(sheet));
}

void CloseSizesWindow() {
    // Clearing shown first means the handlers find no page from here on, even when the window does
    // not exist.
    CurrentSizes().shown.reset();
    if (WindowExists(window::kSizes)) CloseWindow(window::kSizes);
}

void OfferSizesOnPhotograph() {
    if (Session().SizesWindowOffered) {
        ShowControl(window::kPhotograph, control::photograph::kSizes);
        EnableControl(window::kPhotograph, control::photograph::kSizes);
    } else {
        // Hidden and disabled: neither the button nor its Ctrl+M is there.
        HideControl(window::kPhotograph, control::photograph::kSizes);
        DisableControl(window::kPhotograph, control::photograph::kSizes);
    }
}

void SizesWindowButton(int32_t control) {
    SizesPage* page = ShownSizesPage();
    // With no page shown, even Close does nothing; any other button is ignored.
    if (!page) return;
    if (control == controls::kFromRuler) FromRuler(page->sheet);
    if (control == controls::kClose) CloseSizesWindow();
}

void SizesWindowChoice(int32_t control) {
    SizesPage* page = ShownSizesPage();
    if (!page) return;
    SizesSheet& sheet = page->sheet;
    // Marker choice m sets marker m counted from 1, e.g. kFirstMarker + 1 gives marker 2; its rows
    // are written again because they depend on the chosen marker.
    if (control >= controls::kFirstMarker && control < controls::kFirstMarker + kMarkerCount) {
        sheet.marker = control - controls::kFirstMarker + 1;
        WriteMarkerRows(sheet);
    } else if (control == controls::kStraightLine || control == controls::kPointToPoint) {
        // The curve kind affects only the results, so no other control is rewritten.
        sheet.curve = control == controls::kStraightLine ? CurveKind::StraightLine : CurveKind::PointToPoint;
    } else if (IsInCurveCheck(control)) {
        // The check's offset from the first check is the band's 0-based index, the same index
        // WriteMarkerRows passes to InCurve.
        SetInCurve(sheet, control - InCurveCheck(1), Ticked(control));
    } else {
        // Any other control changes nothing, so the results are not worked out again.
        return;
    }
    ShowResults(sheet);
}

void SizesFieldEdited(int32_t control) {
    SizesPage* page = ShownSizesPage();
    // Only distance fields of a shown page are taken in; the control's whole text replaces the
    // sheet's entry.
    std::string* text = page ? SheetField(page->sheet, control) : nullptr;
    if (!text) return;
    *text = ControlText(window::kSizes, control);
    ShowResults(page->sheet);
}

void SizesFieldEntered(int32_t control) {
    SizesPage* page = ShownSizesPage();
    if (!page || !SheetField(page->sheet, control)) return;
    // Enter moves on in the order NextField gives, the same order a ruler reading follows.
    SelectControlFocus(window::kSizes, NextField(control, page->sheet));
}

ExportablePicture SizesPictureExport() {
    // The window's plot control is exported; it is available only while a page is shown, and
    // SizesContent builds its table and plot layers.
    return { window::kSizes, controls::kPlot, [] { return ShownSizesPage() != nullptr; }, SizesContent };
}

} // namespace bandex
