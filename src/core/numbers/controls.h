#pragma once

// The numbers (Tags) of the controls the logic addresses, window by window.
// The layouts in the window catalogue carry the same numbers.

#include <cstdint>

namespace bandex::control {

// Conventions the dialogs share.
inline constexpr int32_t kFirstCheck = 21; // check boxes 21.., the enzymes 21..32 in enzyme order
inline constexpr int32_t kFirstRadio = 41; // radio buttons 41..
inline constexpr int32_t kList = 33; // a dialog's list, or window 735's "All" check box
inline constexpr int32_t kPageText = 41; // the multi-line text control of a text page
inline constexpr int32_t kMoveFrame = 5678; // hidden panel of windows 753 and 756: MoveControl's frame

// Check box i and radio button i, counted from 1.
constexpr int32_t Check(int32_t i) {
    return kFirstCheck - 1 + i;
}
constexpr int32_t Radio(int32_t i) {
    return kFirstRadio - 1 + i;
}

// The main window, 753.
namespace main_window {
inline constexpr int32_t kBenchPicture = 77; // the gel and the bench; presses and releases are events
inline constexpr int32_t kHoleTemplate = 47; // hole mark left by the cutter
inline constexpr int32_t kCutter = 48; // the gel cutter for 4 or 5 tracks; presses and releases are events
inline constexpr int32_t kShortHoleTemplate = 49;
inline constexpr int32_t kShortCutter = 50; // the gel cutter for 6 or 7 tracks
inline constexpr int32_t kPipette = 51; // the pipette's picture
inline constexpr int32_t kPipettePaintBox = -51; // draws the pipette; presses and releases are events
inline constexpr int32_t kKeyEntry = 52; // hidden edit field that takes the placing keys
inline constexpr int32_t kHiddenOk = 53; // OK button outside the visible area: Enter
inline constexpr int32_t kNegativeElectrode = 61; // "_" beside the gel while it runs
inline constexpr int32_t kPositiveElectrode = 62; // "+"
inline constexpr int32_t kSpareImageFirst = 231; // 231 to 233: pictures kept hidden
inline constexpr int32_t kSpareImageLast = 233;
inline constexpr int32_t kSlotMarkTemplate = 234; // copied onto each loaded slot
inline constexpr int32_t kFirstSlotMark = 241; // copies of the slot mark template, upward
inline constexpr int32_t kFirstHoleMark = 251; // copies of a hole template, upward
} // namespace main_window

// The photograph window, 756.
namespace photograph {
inline constexpr int32_t kPhoto = 2;
inline constexpr int32_t kKeyEntry = 52; // hidden edit field that takes the arrow keys
inline constexpr int32_t kRuler = 78; // a press starts dragging it
inline constexpr int32_t kSizes = 79; // "Sizes...": opens the sizes window (Ctrl+M)
} // namespace photograph

// The sizes window, 757: a standard curve from the marker of a photograph.
namespace sizes {
inline constexpr int32_t kFirstMarker = 41; // radios 41..43: the markers of the Size markers dialog
inline constexpr int32_t kStraightLine = 44; // radios 44 and 45: the kind of curve
inline constexpr int32_t kPointToPoint = 45;
inline constexpr int32_t kPlot = 50; // the standard curve
inline constexpr int32_t kTable = 51; // the panel that holds the rows (drawn again for export)
inline constexpr int32_t kFromRuler = 60; // the ruler's reading into the row being filled in
inline constexpr int32_t kClose = 61;
inline constexpr int32_t kNote = 70; // how the curve was drawn, or what is wrong
inline constexpr int32_t kRangeNote = 71; // what "†" means, shown for a marker with such a band
inline constexpr int32_t kUnknownRows = 52; // the scrolling panel of the unknown bands, a row each
inline constexpr int32_t kFirstMarkerSize = 101; // band i's size is 100 + i
inline constexpr int32_t kFirstMarkerDistance = 121; // band i's distance is 120 + i
inline constexpr int32_t kFirstInCurve = 141; // band i's check "in the curve" is 140 + i
// Row r of the unknown bands: its lane, its band in the lane, its distance and the size read.
inline constexpr int32_t kFirstUnknownLane = 10001; // 10000 + r
inline constexpr int32_t kFirstUnknownBand = 20001; // 20000 + r
inline constexpr int32_t kFirstUnknownDistance = 30001; // 30000 + r
inline constexpr int32_t kFirstUnknownSize = 40001; // 40000 + r
} // namespace sizes

// The map window, 766.
namespace map {
inline constexpr int32_t kDrawingNote = 41; // "Drawing the map...", hidden once the map is drawn
inline constexpr int32_t kPicture = 50; // 593 by 385 at 8, 8
inline constexpr int32_t kCancelKind = 999;
} // namespace map

// The welcome window, 400.
namespace welcome {
inline constexpr int32_t kControlModePicture = 31; // clicked with Alt: the instructor's entry
inline constexpr int32_t kSetupButton = 56; // always hidden
} // namespace welcome

// The name-or-number windows: opening 410, start 411, answers student 758.
namespace identity {
inline constexpr int32_t kName = 11;
inline constexpr int32_t kNumber = 12;
inline constexpr int32_t kPassword = 13; // 758: the third edit field
} // namespace identity

// The question about a number typed into the name field, 412.
namespace number_as_name {
inline constexpr int32_t kQuestion = 41;
} // namespace number_as_name

// The student's number window, 785.
namespace student_number {
inline constexpr int32_t kNumber = 7;
} // namespace student_number

// The saved-file window, 420.
namespace saved_file {
inline constexpr int32_t kNoName = 1;
inline constexpr int32_t kNameCaption = 2;
inline constexpr int32_t kName = 3;
inline constexpr int32_t kNumber = 4;
} // namespace saved_file

// The trial or unknown sequence question, 701.
namespace trial_question {
inline constexpr int32_t kLabel = 21;
} // namespace trial_question

// The question label of the trial confirmations 422, 500 and 502.
namespace confirmation {
inline constexpr int32_t kQuestion = 41;
} // namespace confirmation

// The first pour dialog, 730.
namespace pour {
inline constexpr int32_t kAdvice = 2;
} // namespace pour

// The fragment name dialog, 736.
namespace fragment_name {
inline constexpr int32_t kName = 30;
} // namespace fragment_name

// The run dialog, 739.
namespace run_gel {
inline constexpr int32_t kTimeBar = 61;
inline constexpr int32_t kTimeLabel = 62;
inline constexpr int32_t kVoltageBar = 63;
inline constexpr int32_t kVoltageLabel = 64;
} // namespace run_gel

// The throw-out-which-photograph dialog, 760, whose list is not 33.
namespace throw_out_photo {
inline constexpr int32_t kList = 20;
} // namespace throw_out_photo

// The gel information window, 768.
namespace gel_info {
inline constexpr int32_t kTrialSequence = 50;
inline constexpr int32_t kNameCaption = 51;
inline constexpr int32_t kName = 52;
inline constexpr int32_t kNumberCaption = 53;
inline constexpr int32_t kNumber = 54;
inline constexpr int32_t kNoNumber = 55;
inline constexpr int32_t kGelNumber = 81;
inline constexpr int32_t kGelNumberCaption = 82;
inline constexpr int32_t kTrackBase = 300; // track t's label is 300 + t
inline constexpr int32_t kSampleBase = 20; // track t's sample name is 20 + t
inline constexpr int32_t kEnzymeBase = 30; // track t's enzymes are 30 + t
inline constexpr int32_t kShowMarkers = 970; // opens the marker picture, 769
} // namespace gel_info

// The instructor's windows.
namespace password_entry { // 299
inline constexpr int32_t kPassword = 21;
} // namespace password_entry

namespace control_mode { // 300
inline constexpr int32_t kHeading = 4;
inline constexpr int32_t kAdvice = 31;
inline constexpr int32_t kReset = 970;
inline constexpr int32_t kAnswers = 980;
} // namespace control_mode

namespace password_dialog { // 301
inline constexpr int32_t kFirstPrompt = 11;
inline constexpr int32_t kSecondPrompt = 12;
inline constexpr int32_t kFirstPassword = 21;
inline constexpr int32_t kSecondPassword = 22;
} // namespace password_dialog

namespace setup_texts { // 310, 321 and 325 (11, 12); 320 (40)
inline constexpr int32_t kFirst = 11;
inline constexpr int32_t kSecond = 12;
inline constexpr int32_t kChangesConfirmation = 40;
} // namespace setup_texts

namespace parameters { // 330
inline constexpr int32_t kSequenceLengthBar = 40; // each bar's value label follows it
inline constexpr int32_t kSiteSpacingBar = 42;
inline constexpr int32_t kCircularBar = 44;
inline constexpr int32_t kVariabilityBar = 46;
inline constexpr int32_t kFirstCaption = 10; // value labels 10 to 13
inline constexpr int32_t kCanUseFragments = 14; // radio pairs: this and the next number
inline constexpr int32_t kOneOrMoreTracks = 17;
inline constexpr int32_t kHideAnswers = 20;
inline constexpr int32_t kTutorial = 23;
inline constexpr int32_t kTrial = 26;
inline constexpr int32_t kStudentsMaySave = 29; // "Yes"; "No" is 30
inline constexpr int32_t kSizesOffered = 32; // "Sizes window offered"; "Not offered" is 33
} // namespace parameters

// Teacher answers mode.
namespace answers_file_there { // 759: OK adds to the file
inline constexpr int32_t kReplace = 970;
} // namespace answers_file_there

} // namespace bandex::control
