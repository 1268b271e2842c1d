// FacadeCall: the numbered entry, mapped onto the named operations.

#include "facade/facade_call.h"

#include "facade/facade.h"
#include "facade/facade_internal.h"

namespace bandex {

// Each case passes the four numbers in an order of its own, so a code's parameters cannot be read
// from their positions alone. For example, FacadeCall(kSetMenuItem, 0, 1, Enabled, 57) becomes
// SetMenuItem(0, 57, Enabled, 1), which enables item 57 by its own number.
void FacadeCall(int32_t op, int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
    // This runs before the switch, so unknown codes and kBindControl still clear FileChosen.
    BeginFacadeCall();
    switch (op) {
    case kEndEvent:
        EndEvent();
        break;
    case kSetCursorKind:
        SetCursorKind(p1);
        break;
    case kDispatchEvent:
        // The window comes from p4, not p1.
        DispatchEvent(p4);
        break;
    case kSetMenuItem:
        // Group is p1, item is p4, attribute is p3 and value is p2.
        SetMenuItem(p1, p4, p3, p2);
        break;
    case kGetColourTriple:
        // The code is p2 and the source is p3.
        GetColourTriple(p2, p3);
        break;
    case kAskOpenFile:
        AskOpenFile();
        break;
    case kAskSaveFile:
        AskSaveFile();
        break;
    case kSetWindowTitle:
        SetWindowTitle();
        break;
    case kSetStatusLine:
        SetStatusLine();
        break;
    case kShowInfoMessage:
        ShowInfoMessage();
        break;
    case kShowErrorMessage:
        ShowErrorMessage();
        break;
    case kShowNoticeMessage:
        ShowNoticeMessage();
        break;
    case kShowWarningMessage:
        ShowWarningMessage();
        break;
    case kNumtoS:
        // The kind is p4 and the decimals are p2.
        NumtoS(p4, p2);
        break;
    case kStoNum:
        StoNum(p4);
        break;
    case kGetIndexedString:
        GetIndexedString(p1, p4);
        break;
    case kSetIndexedString:
        // The group is p1, the index is p4 and the keep flag is p2.
        SetIndexedString(p1, p4, p2);
        break;
    case kEndControlDrag:
        EndControlDrag();
        break;
    case kUpdateWindow:
        UpdateWindow();
        break;
    case kInitTextTables:
        InitTextTables();
        break;
    case kOpenWindow:
        // The window is p1 and the mode is p4.
        OpenWindow(p1, p4);
        break;
    case kCloseWindow:
        CloseWindow(p1);
        break;
    case kRunModal:
        RunModal(p1);
        break;
    case kSetWindowSize:
        // The height is p3 and the width is p4; p2 is unused.
        SetWindowSize(p1, p3, p4);
        break;
    case kPlaceWindow:
        // The left rule is p2 and the top rule is p3.
        PlaceWindow(p1, p2, p3);
        break;
    case kShowWindow:
        ShowWindow(p1);
        break;
    case kHideWindow:
        HideWindow(p1);
        break;
    case kPickTemplate:
        PickTemplate(p1, p2);
        break;
    case kGetWindowRect:
        GetWindowRect(p1);
        break;
    case kSelectControl:
        // p3 is passed as byPosition; the usual 0 looks the control up by number.
        SelectControl(p1, p2, p3);
        break;
    case kShowControl:
        ShowControl(p1, p2);
        break;
    case kSetKeyCapture:
        // The flag is p4, and any non-zero value turns capture on.
        SetKeyCapture(p4);
        break;
    case kRefreshControl:
        RefreshControl();
        break;
    case kEnableControl:
        EnableControl(p1, p2);
        break;
    case kSelectControlFocus:
        SelectControlFocus(p1, p2);
        break;
    case kDestroyControl:
        DestroyControl(p1, p2);
        break;
    case kSetSymbolFont:
        SetSymbolFont(p4);
        break;
    case kSetControlSize:
        // The height is p2 and the width is p3.
        SetControlSize(p2, p3);
        break;
    case kMoveControl:
        // The top is p2, the left is p3 and the mode is p4.
        MoveControl(p2, p3, p4);
        break;
    case kSetControlColour:
        // Which colour is taken from p3.
        SetControlColour(p3);
        break;
    case kSetControlTag:
        // The tag number is taken from p4.
        SetControlTag(p4);
        break;
    case kHideControl:
        HideControl(p1, p2);
        break;
    case kDisableControl:
        DisableControl(p1, p2);
        break;
    case kReadControl:
        ReadControl(p1, p2);
        break;
    case kWriteControl:
        WriteControl(p1, p2);
        break;
    case kCloneTemplate:
        CloneTemplate();
        break;
    // BindControl carries a variable's address: it is reached through its
    // typed function only.
    default:
        // Unknown codes and kBindControl end here with no effect beyond the cleared FileChosen
        // flag.
        break;
    }
}

} // namespace bandex
