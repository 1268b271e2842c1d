#pragma once

// The one entry from the program's logic to windows, controls, menus,
// dialogs, message boxes, file dialogs and the cursor: the named operations
// (their numbered entry is FacadeCall, facade/facade_call.h); results come
// back in the shared fields of FacadeFields. This header is Qt-free: the
// logic includes it, the facade's sources implement it with Qt Widgets.

#include "core/numbers/controls.h"
#include "core/numbers/menus.h"
#include "core/numbers/windows.h"
#include "core/sizes/window_places.h"
#include "core/strings/indexed_strings.h"
#include "core/types/shared_types.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace bandex {

// Shared result fields of the facade (one program-wide instance).
struct FacadeFields {
    std::string TextBuffer; // at most 255 characters
    std::string LastText; // at most 255 characters
    std::string FileNameBuffer; // at most 255 characters
    int32_t FileChosen = 0;
    int32_t ShortNumber = 0;
    int32_t LongNumber = 0;
    double RealNumber = 0.0;
    int32_t ModalItem = 0;
    Rect ControlRect;
    Rect MovedRect;
    ColourTriple Colour; // read by GetColourTriple, painted by SetControlColour
};

// What the last control lookup found.
struct SelectionState {
    int32_t currentWindow = 0; // number of the window found by the last window lookup
    bool found = false; // the last control lookup found a control
    int32_t selectedIndex = 0; // position in the component list; 999 for position 0; 0 when none
    int32_t windowNumber = 0; // p1 of the last SelectControl / SelectControlFocus
    int32_t controlNumber = 0; // p2 of the last SelectControl / SelectControlFocus
    int32_t visible = 0; // 1 or 0
    int32_t enabled = 0; // 1 or -1
    int32_t checked = 0; // radio buttons: 1 or 0
    int32_t resId = 0; // value labels
};

FacadeFields& Shared();
const SelectionState& Selection();
IndexedStrings& Strings();

// Titles given to windows when they open: 20 entries of (number, title).
void SetWindowTitleEntry(int slot, int32_t window, std::string_view title);

// Clears every shared field, the selection, the indexed strings, the title
// table, the value bindings, key capture, the drag flag, the cursor and the
// view's zoom (windows opened later are shown at actual size); the
// installed hooks and the windows stay (part of ResetProgramState).
void ResetFacadeRecords();

// Releases every window, the main window too (tests start each case afresh).
void ReleaseAllWindows();

// A. Cursor, events, messages, files
void EndEvent();
void SetCursorKind(int32_t kind);
// Sets the event record's window to `window` and runs the central dispatcher
// again, through the hook the controller installs.
void DispatchEvent(int32_t window);
void AskOpenFile();
void AskSaveFile();
// The save dialog for a file that text may be added to: it does not ask
// whether a file there may be replaced, as the logic asks whether to add to
// it or replace it.
void AskSaveFileToAddTo();
void SetWindowTitle();
// The main window's next-step line := the text buffer (announced to screen readers).
void SetStatusLine();
void ShowInfoMessage();
void ShowErrorMessage();
void ShowNoticeMessage();
void ShowWarningMessage();
// An error message of any length, TextBuffer untouched: a failed write's
// message names the whole path, which may be longer than a short string.
void ShowErrorText(const std::string& text);
// The same for a notice: a message that names a whole path.
void ShowNoticeText(const std::string& text);

// B. Numbers and strings
void NumtoS(int32_t kind, int32_t decimals);
void StoNum(int32_t kind);
void GetIndexedString(int32_t group, int32_t index);
void SetIndexedString(int32_t group, int32_t index, int32_t keep);
void InitTextTables();

// C. Controls: look up (window, control) and act on it.
void SelectControl(int32_t window, int32_t control, int32_t byPosition = 0);
void SelectControlFocus(int32_t window, int32_t control);
void ShowControl(int32_t window, int32_t control);
void HideControl(int32_t window, int32_t control);
void EnableControl(int32_t window, int32_t control);
void DisableControl(int32_t window, int32_t control);
void DestroyControl(int32_t window, int32_t control);
void PickTemplate(int32_t window, int32_t control);

// D. The selected control.
void RefreshControl();
void SetControlSize(int32_t height, int32_t width);
void SetControlColour(int32_t which);
void SetControlTag(int32_t number);
void SetSymbolFont(int32_t code);
void SetKeyCapture(int32_t on);
void GetColourTriple(int32_t code, int32_t source);
void EndControlDrag();
void MoveControl(int32_t top, int32_t left, int32_t mode);
bool KeyCaptureOn();
int32_t CurrentCursorKind(); // kHandCursor, kHourglassCursor or kArrowCursor

// Value bindings: a control number (1..500) linked to a program variable,
// so a dialog is filled with WriteControl and read back with ReadControl.
// The variable is passed by pointer (kinds 2 and 3: int32_t, kind 5: double,
// negative kinds: std::string); it must outlive the binding.
using BoundVariable = std::variant<std::monostate, int32_t*, double*, std::string*>;
void BindControl(int32_t kind, BoundVariable variable);
void ReadControl(int32_t window, int32_t control);
void WriteControl(int32_t window, int32_t control);
// Forgets every binding (start-up and tests).
void ClearBindings();

// Copies of a template control placed at run time.
void CloneTemplate();

// A panel whose first row repeats (the catalogue's "row" controls) holds
// `count` rows: each a copy of the first, below it, its controls numbered on
// from the first row's by one per row (10001, 10002, ...). Rows beyond the
// count go; with none, the first row is hidden. The panel scrolls.
void SetRowCount(int32_t window, int32_t panel, int32_t count);

// The text a label, button or edit field shows; empty for none. (For fields
// numbered beyond the value bindings' 1..500, such as repeated rows.)
std::string ControlText(int32_t window, int32_t control);

// The selected control's value, range and caption; the getters give fallback
// when no control is selected.
int32_t GetCtlValue(int32_t fallback);
int32_t GetCtlMin(int32_t fallback);
int32_t GetCtlMax(int32_t fallback);
void SetCtlValue(int32_t value);
void SetCtlMin(int32_t value);
void SetCtlMax(int32_t value);
// A label's or button's caption, an edit field's text, a picture's file.
void SetCtlTitle(std::string_view text);
// Replaces the whole text of the help memo (the multi-line text control found
// last); "\r\n" line ends become the memo's own. Nothing without a memo.
void SetHelpMemoText(std::string_view text);
// Fetches (group, index) into LastText and gives it to control c of window w.
void ShowIndexedText(int32_t group, int32_t index, int32_t window, int32_t control);
// Describes in words what control c of window w shows (a picture the
// program drew), for assistive technology; nothing without such a control.
void SetControlDescription(int32_t window, int32_t control, std::string_view text);
// Shows value with the given decimals in control c of window w.
void ShowRealInControl(int32_t window, int32_t control, int32_t decimals, bool show, double value);
// The number of the control of window w that holds the keyboard focus (or
// held it last, while another window is active); 0 for none.
int32_t FocusedControl(int32_t window);

// How often the drag loop has woken up, over the whole run: it sleeps until
// the windowing system has an event for it. Tests read it.
int64_t DragLoopRounds();

// The number of a dialog's list: 33, except in the throw-out-which-photograph window.
inline int32_t ListControlOf(int32_t number) {
    return number == window::kThrowOutPhoto ? control::throw_out_photo::kList : control::kList;
}

// E. Windows
void OpenWindow(int32_t window, int32_t mode);
void CloseWindow(int32_t window);
void RunModal(int32_t window);
// Ends the window's modal run with the given result (3: ended by a control).
void EndModalRun(int32_t window, int32_t result);
void SetWindowSize(int32_t window, int32_t height, int32_t width);
void PlaceWindow(int32_t window, int32_t leftRule, int32_t topRule);
// Moves the top-left corner of the window's frame to (left, top) of the screen.
void MoveWindowTo(int32_t window, int32_t top, int32_t left);
void ShowWindow(int32_t window);
void HideWindow(int32_t window);
void GetWindowRect(int32_t window);
void UpdateWindow();
bool WindowExists(int32_t window);

// Where windows may go: the available area of the screen that shows the
// window (panels and task bars left out; the screen size a test set, if
// any), and the frame the window manager puts around it (the main window's
// while this one has none yet).
ScreenRoom ScreenRoomOf(int32_t window);
// The main window's menu bar, in screen coordinates.
Rect MainMenuBarOnScreen();
// The top-left corner of the window's frame, in screen coordinates (where
// MoveWindowTo puts it).
Point WindowPlaceOf(int32_t window);
// What a window takes on the screen, whatever its zoom: its client size, and
// the rectangle round these controls (client coordinates, screen pixels), the
// parts of it that must stay in sight.
ToolWindowShape ShapeOnScreen(int32_t window, std::initializer_list<int32_t> controls);
// Places the window at the top left of its screen's available area and sizes
// it to fill the area, its frame included, up to `most`; a window the window
// manager has not framed yet is fitted again once it has.
void FitWindowToScreen(int32_t window, WindowSize most);

// F. Menus (main window only)
void SetMenuItem(int32_t group, int32_t item, int32_t attribute, int32_t value);

// The same call with its parts named: group 0 addresses the item by its own
// number, a group with a position addresses that entry of the group's menu,
// and a group with menu::kHideWhole or kShowWhole hides or shows it whole.
struct MenuItemChange {
    int32_t group = 0;
    int32_t item = 0;
    menu::MenuAttribute attribute = menu::MenuAttribute::None;
    int32_t value = 0;
};
inline void SetMenuItem(const MenuItemChange& change) {
    SetMenuItem(change.group, change.item, static_cast<int32_t>(change.attribute), change.value);
}

// Enables or disables an item by its own number.
inline void EnableMenuItem(int32_t item, bool enabled = true) {
    SetMenuItem({ .item = item, .attribute = menu::MenuAttribute::Enabled, .value = enabled ? 1 : 0 });
}
inline void DisableMenuItem(int32_t item) {
    EnableMenuItem(item, false);
}

// Enables or disables the entry at a position (from 1) of a group's menu.
inline void EnableMenuPosition(int32_t group, int32_t position, bool enabled) {
    SetMenuItem({ .group = group,
        .item = position,
        .attribute = menu::MenuAttribute::Enabled,
        .value = enabled ? 1 : 0 });
}

// Hides or shows a whole menu (or an item) by its number.
inline void HideMenu(int32_t group) {
    SetMenuItem({ .group = group, .item = menu::kHideWhole });
}
inline void ShowMenu(int32_t group) {
    SetMenuItem({ .group = group, .item = menu::kShowWhole });
}

// Hides an item; shows it again captioned with the text buffer.
inline void HideMenuItem(int32_t item) {
    SetMenuItem(
        { .item = item, .attribute = menu::MenuAttribute::ShownWithCaption, .value = menu::kItemHidden });
}
inline void ShowMenuItemCaptioned(int32_t item) {
    SetMenuItem(
        { .item = item, .attribute = menu::MenuAttribute::ShownWithCaption, .value = menu::kItemShown });
}

// G. The view's zoom: the windows that show the pictures (the workbench,
// the photograph with its ruler, the sizes window and the map) are shown at
// a zoom in percent, one of kZoomSteps (core/graphics/zoom_steps.h); any
// other value is actual size. A window that would not fit the screen at the
// zoom is shown at the largest step at which it fits. The logic's places,
// sizes and drawings stay in the windows' own pixels (their size at 100 %).
void SetViewZoom(int32_t percent);
int32_t ViewZoom();
// The zoom window w is shown at now; 100 for a window that does not zoom or is not open.
int32_t WindowZoom(int32_t window);

// Helpers called directly by the logic.
int32_t Ticks();
// Today's date in local time (month 1..12, day 1..31).
struct LocalDate {
    int32_t year = 0, month = 0, day = 0;
};
LocalDate Today();
Point MouseInWindow();
// Ends the program with this exit status (non-zero when it refuses to run).
void QuitProgram(int exitStatus = 0);
// The exit status the last QuitProgram asked for (tests, whose quit handler records instead of exiting).
int RequestedExitStatus();

// Thrown by QuitProgram when a quit handler is installed (tests): it unwinds
// the logic that asked to quit up to the facade's event entry, which stops there.
struct ProgramQuit { };
void SetQuitHandler(std::function<void()> handler);
void SetScreenSizeOverride(std::optional<std::pair<int32_t, int32_t>> size);
int32_t ScreenWidth();
int32_t ScreenHeight();
int32_t LogicalDotsPerInch();
bool AltKeyDown();

// Events of the main window reach the logic through these hooks, which the
// controller installs; the facade itself never decides what an event means.
struct ProgramHooks {
    std::function<void(const EventSender&)> menuCommand; // a menu item was chosen
    std::function<void(const EventSender&)> buttonClick; // a button or paint box was clicked
    std::function<void(const EventSender&)> mouseDown; // left press on a press-reporting control
    std::function<void(int32_t virtualKey)> keyDown; // key pressed in the key-entry field
    std::function<void(int32_t character)> keyPress; // character typed in the key-entry field
    std::function<void(int32_t window, int32_t control)> paint; // a paint box needs painting
    // A key typed into a key-reporting edit field of a dialog.
    std::function<void(int32_t window, int32_t control, int32_t character)> dialogKey;
    // A check box or radio button was clicked (its state already changed).
    std::function<void(int32_t window, int32_t control)> controlClicked;
    // Facade operation 122: the event record's window := window, then the
    // central dispatcher runs again on the record otherwise unchanged.
    std::function<void(int32_t window)> dispatchEvent;
    // A window shown without a modal run was dismissed (its close box,
    // Escape or its OK button); true when the logic took care of it, else
    // the window is simply hidden.
    std::function<bool(int32_t window)> windowDismissed;
    // A dragged control's image moved to `at` (window coordinates) and the
    // mouse is still held; true when the control's picture was redrawn, so
    // the image that follows the mouse shows the new picture.
    std::function<bool(int32_t window, int32_t control, const Rect& at)> dragMoved;
    // The user changed the text of an edit field that reports its edits
    // (entered false), or pressed Enter in it (entered true).
    std::function<void(int32_t window, int32_t control, bool entered)> fieldEdited;
    // The main window is being closed by the window manager (its close box,
    // a key of the desktop, logging out): the logic ends the program, or
    // returns and the window stays open.
    std::function<void()> mainWindowClosing;
};
void SetProgramHooks(ProgramHooks hooks);

// The drag-in-progress flag that the drag loops wait on.
bool DragInProgress();
void SetDragInProgress(bool on);

} // namespace bandex
