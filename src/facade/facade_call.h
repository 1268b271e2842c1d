#pragma once

// The numbered entry to the facade: each operation's code, and FacadeCall,
// which maps a code and its four numbers onto the named operation of
// facade/facade.h. Qt-free.

#include <cstdint>

namespace bandex {

// Operation codes of FacadeCall.
enum FacadeOp : int32_t {
    kEndEvent = 0,
    kSetCursorKind = 121,
    kDispatchEvent = 122,
    kSetMenuItem = 161,
    kGetColourTriple = 178,
    kAskOpenFile = 201,
    kAskSaveFile = 202,
    kSetWindowTitle = 252,
    kSetStatusLine = 253,
    kShowInfoMessage = 261,
    kShowErrorMessage = 262,
    kShowNoticeMessage = 263,
    kShowWarningMessage = 264,
    kNumtoS = 471,
    kStoNum = 481,
    kGetIndexedString = 491,
    kSetIndexedString = 492,
    kEndControlDrag = 1111,
    kUpdateWindow = -53,
    kInitTextTables = -61,
    kOpenWindow = -1201,
    kCloseWindow = -1202,
    kRunModal = -1203,
    kSetWindowSize = -1204,
    kPlaceWindow = -1205,
    kShowWindow = -1206,
    kHideWindow = -1207,
    kPickTemplate = -1208,
    kGetWindowRect = -1209,
    kBindControl = -1210,
    kSelectControl = -1211,
    kShowControl = -1212,
    kReadControl = -1213,
    kWriteControl = -1214,
    kSetKeyCapture = -1215,
    kCloneTemplate = -1216,
    kRefreshControl = -1217,
    kEnableControl = -1219,
    kSelectControlFocus = -1220,
    kDestroyControl = -1221,
    kSetSymbolFont = -1222,
    kSetControlSize = -1225,
    kMoveControl = -1226,
    kSetControlColour = -1227,
    kSetControlTag = -1228,
    kHideControl = -1231,
    kDisableControl = -1232,
};

// The numbered entry. Unknown codes do nothing. BindControl, which carries a
// variable's address, is reached through its typed function only; here it
// does nothing.
void FacadeCall(int32_t op, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0);

} // namespace bandex
