#pragma once

// The main window's menus: the group numbers of its menus and the numbers
// of its items, fixed for the run. Menu commands arrive as events carrying
// these numbers; the dispatcher compares against these names, and the menu
// changes of every stage address them through SetMenuItem.

#include <cstdint>

namespace bandex::menu {

// Menu groups: the Tag of each top-level menu.
inline constexpr int32_t kAboutGroup = 101; // reserved; About is recognised by its item number
inline constexpr int32_t kFileMenu = 102; // "Gel &Info", "E&xit"
inline constexpr int32_t kSecondFileMenu = 103; // New, Open, Save As, Get Info, Exit; kept hidden
inline constexpr int32_t kWorkbenchMenu = 105; // with the gel cutter commands
inline constexpr int32_t kWorkbenchMenuWithoutCutter = 106;
inline constexpr int32_t kPhotoMenu = 107;
inline constexpr int32_t kTrialMenu = 108;
inline constexpr int32_t kHelpMenu = 109;
inline constexpr int32_t kViewMenu = 110; // the zoom of the pictures' windows
inline constexpr int32_t kAnswersMenu = 117;
inline constexpr int32_t kFragmentSizesMenu = 118; // the submenu of Fragment sizes

// The Workbench menu that is not in use, given the one that is.
constexpr int32_t OtherWorkbenchMenu(int32_t workbenchMenu) {
    return kWorkbenchMenu + kWorkbenchMenuWithoutCutter - workbenchMenu;
}

// Items, by their own numbers.
inline constexpr int32_t kAbout = -101;
inline constexpr int32_t kExit = -106;

inline constexpr int32_t kPourGel = 121;
inline constexpr int32_t kCutDna = 122;
inline constexpr int32_t kSizeMarkers = 123;
inline constexpr int32_t kPickGelSlot = 124;
inline constexpr int32_t kLoadDna = 125;
inline constexpr int32_t kThrowOutDna = 126;
inline constexpr int32_t kRunGel = 127;
inline constexpr int32_t kActivateCutter = 128;
inline constexpr int32_t kCutOutFragment = 129;
inline constexpr int32_t kNewGel = 130;

inline constexpr int32_t kTakePhoto = 131;
inline constexpr int32_t kRetrievePhoto = 132;
inline constexpr int32_t kPutAwayPhoto = 133;
inline constexpr int32_t kThrowOutPhoto = 134;

inline constexpr int32_t kGeneralHelp = 141;
inline constexpr int32_t kStartTrial = 147; // captioned "End trial" during a trial
inline constexpr int32_t kNewSequence = 191;

inline constexpr int32_t kFlip = 151;
inline constexpr int32_t kChangeOrigin = 152;
inline constexpr int32_t kFragmentSizes = 153;
inline constexpr int32_t kSaveToAnswers = 154;
inline constexpr int32_t kNextStudent = 155; // "Show map" / "Hide map" in trial and show-answers modes
inline constexpr int32_t kAnswersSeparator = 156;

inline constexpr int32_t kZoomIn = 171; // Ctrl++ (and Ctrl+=)
inline constexpr int32_t kZoomOut = 172; // Ctrl+-
inline constexpr int32_t kActualSize = 173; // Ctrl+0

inline constexpr int32_t kNewExercise = 161;
inline constexpr int32_t kOpenWorkFile = 162;
inline constexpr int32_t kSaveAs = 163;
inline constexpr int32_t kGelInfo = 164;

// Items by position (from 1, separators counted).
inline constexpr int32_t kNewSequencePosition = 2; // in the Trial menu
inline constexpr int32_t kFileItemCount = 6; // positions of the longer File menu
inline constexpr int32_t kWorkbenchItemCount = 13; // positions of the longer Workbench menu
inline constexpr int32_t kPhotoItemCount = 4;
// The separator between Fragment sizes and Save to Answers file, in the Answers menu.
inline constexpr int32_t kAnswersSeparatorPosition = 4;
inline constexpr int32_t kShowMapItemCount = 5; // Flip, Change origin, Fragment sizes, separator, Save
inline constexpr int32_t kAnswersItemCount = 7; // and a separator and Next student
inline constexpr int32_t kFragmentSizeItemCount = 3; // ".1", ".12", "123"

// SetMenuItem's item argument that acts on the whole menu (or item) named by
// the group argument.
inline constexpr int32_t kHideWhole = -2;
inline constexpr int32_t kShowWhole = -1;

// SetMenuItem's attributes.
enum class MenuAttribute : int32_t {
    None = 0,
    Checked = 1, // value 0 or 1
    Enabled = 2, // value 0 or 1
    Caption = 3, // the caption becomes the text buffer
    ShownWithCaption = 12, // value kItemHidden, or kItemShown with the text buffer as caption
};

// Values of MenuAttribute::ShownWithCaption.
inline constexpr int32_t kItemHidden = -1;
inline constexpr int32_t kItemShown = 0;

} // namespace bandex::menu
