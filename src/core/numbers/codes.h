#pragma once

// Codes that travel between the logic and the facade: what ended a modal
// run, which cursor to show, how MoveControl and OpenWindow act, and what a
// typed key arrives as.

#include <cstdint>

namespace bandex {

// Modal results and the numbers of the buttons that give them.
enum ButtonNumber : int32_t {
    kOkButton = 1000,
    kCancelButton = 990,
    kThirdButton = 970,
    kFourthButton = 980,
};

// SetCursorKind: the hand and the hourglass; every other kind shows the arrow.
enum CursorKind : int32_t {
    kArrowCursor = 0,
    kHourglassCursor = 4,
    kHandCursor = 1011,
    kNoRuleCursor = 1111, // what the dispatcher asks for when no rule matched: the arrow
};

// MoveControl modes.
enum MoveMode : int32_t {
    kMovePlace = 0, // put the control at (top, left)
    kMovePlaceAndRepaint = 1,
    kMoveDragImage = 2, // drag a picture of the control; report the drop place only
    kMoveDragControl = 3, // drag the control; it stays where it is dropped
    kMoveDragFrame = 4, // drag the window's move frame; report its place
};

// OpenWindow modes.
enum OpenMode : int32_t {
    kOpenHidden = 0,
    kOpenKeepVisibility = 1,
    // A tool window of the main window: above it (and kept so by the window
    // manager), never above other programs, and answering the main window's keys.
    kOpenToolWindow = 2,
    kOpenModal = 3, // run modally, then release the window
};

// How a dialog's modal run ended (EndModalRun).
enum RunEnd : int32_t {
    kRunEndedOk = 1,
    kRunEndedCancel = 2,
    kRunEndedByControl = 3, // the control's number is in ModalItem
};

// A typed key: its event kind and the codes the arrow keys arrive as.
inline constexpr int32_t kTypedKeyEvent = 264;
enum ArrowKeyCode : int32_t {
    kKeyLeft = 28,
    kKeyRight = 29,
    kKeyUp = 30,
    kKeyDown = 31,
};

} // namespace bandex
