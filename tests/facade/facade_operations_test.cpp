/*
 * Exercises the facade's numbered operations through FacadeCall and its named wrappers, checking
 * the results in the shared block from Shared(), the current selection, the window registry and
 * the messages and file answers recorded by script. Each test puts inputs into the shared block or
 * the script, makes one or more calls, then checks shared fields, widget state or the recorded
 * messages. The selection is state carried from call to call: kSelectControl fills it, and later
 * calls such as kMoveControl and SetControlTag act on whatever it names. Tests that open a window
 * close it again before they end.
 */
#include "core/numbers/messages.h"
#include "core/numbers/parameters.h"
#include "facade/controls.h"
#include "facade/facade_call.h"
#include "support/test_application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>

namespace bandex {
namespace {

using test_support::FacadeTest;
using FacadeOperations = FacadeTest;

TEST_F(FacadeOperations, ApplicationFontIsARealFamily) {
    QFontInfo info(QApplication::font());
    // The family Qt actually resolved must be one the font database knows; otherwise Qt fell back
    // to some other face.
    EXPECT_TRUE(QFontDatabase::families().contains(info.family())) << info.family().toStdString();
    // exactMatch fails when the resolved font differs from the one asked for in family, size or
    // style.
    EXPECT_TRUE(info.exactMatch()) << info.family().toStdString();
}

TEST_F(FacadeOperations, MainWindowIsTitledAndHasItsMenuBar) {
    auto* main = qobject_cast<QMainWindow*>(MainWindow().widget.data());
    ASSERT_NE(main, nullptr);
    // The expected title starts with a space.
    EXPECT_EQ(main->windowTitle(), " Bandex");
    EXPECT_EQ(main->objectName(), "Tw753");
    QStringList menus;
    for (QAction* action : main->menuBar()->actions()) menus << action->text();
    // The bar's action texts are compared in order, repeated entries included, so a menu added,
    // dropped or moved fails here.
    EXPECT_EQ(menus,
        (QStringList { "&File", "&File", "&Edit", "&View", "&Workbench", "&Workbench", "&Photo", "&Trial",
            "&Help", "&Answers" }));
}

TEST_F(FacadeOperations, FileChosenIsClearedByEveryCall) {
    script.answerFile("/some/where/work.bdx");
    FacadeCall(kAskOpenFile);
    // A chosen file sets FileChosen to 1 and copies the whole path into FileNameBuffer.
    EXPECT_EQ(Shared().FileChosen, 1);
    EXPECT_EQ(Shared().FileNameBuffer, "/some/where/work.bdx");
    FacadeCall(4242); // an unknown code still clears it
    EXPECT_EQ(Shared().FileChosen, 0);

    // nullopt makes the scripted dialog act as if it were cancelled.
    script.answerFile(std::nullopt);
    Shared().FileNameBuffer = "start.bdx";
    FacadeCall(kAskSaveFile);
    EXPECT_EQ(Shared().FileChosen, 0);
    // A cancelled dialog leaves FileNameBuffer as it was and only clears FileChosen.
    EXPECT_EQ(Shared().FileNameBuffer, "start.bdx");
}

TEST_F(FacadeOperations, ControlLookupByNumberFillsTheSelection) {
    FacadeCall(kSelectControl, window::kMain, control::main_window::kPipette);
    EXPECT_TRUE(Selection().found);
    // Rect reads {top, left, bottom, right}: top 16 plus height 81 gives 97, and left 392 plus
    // width 54 gives 446.
    EXPECT_EQ(Shared().ControlRect, (Rect { 16, 392, 97, 446 })); // 54 by 81 at (392, 16)
    EXPECT_EQ(Selection().windowNumber, window::kMain);
    EXPECT_EQ(Selection().controlNumber, 51);
    // enabled is -1 for a disabled control, not 0.
    EXPECT_EQ(Selection().enabled, -1); // the pipette image starts disabled

    FacadeCall(kSelectControl, window::kMain, 4711);
    EXPECT_FALSE(Selection().found);
    // A failed lookup also sets selectedIndex back to 0.
    EXPECT_EQ(Selection().selectedIndex, 0);
}

TEST_F(FacadeOperations, PositionZeroReportsIndex999) {
    FacadeCall(kOpenWindow, window::kQuitConfirm, 0, 0, 0);
    FacadeCall(kSelectControl, window::kQuitConfirm, 0); // the first component carries number 0
    EXPECT_TRUE(Selection().found);
    // A component numbered 0 is reported with index 999 instead of its position, which keeps it
    // apart from the 0 that a failed lookup leaves.
    EXPECT_EQ(Selection().selectedIndex, 999);
    FacadeCall(kSelectControl, window::kQuitConfirm, kCancelButton);
    EXPECT_EQ(Selection().selectedIndex, 3); // after the question, what is lost and "Yes, quit"
    CloseWindow(221);
}

TEST_F(FacadeOperations, LookupByPositionCountsMenuItems) {
    // A fourth argument of 1 looks a control up by position instead of by number; position 0
    // exists.
    FacadeCall(kSelectControl, window::kMain, 0, 1);
    EXPECT_TRUE(Selection().found);
    // components.size() is one past the last position, so the lookup must fail rather than read
    // past the end.
    FacadeCall(kSelectControl, window::kMain, static_cast<int32_t>(MainWindow().components.size()), 1);
    EXPECT_FALSE(Selection().found);
}

TEST_F(FacadeOperations, ShowControlWithANegativeNumberHides) {
    FacadeCall(kShowControl, window::kMain, control::main_window::kPipette);
    EXPECT_FALSE(Control(window::kMain, control::main_window::kPipette)->isHidden());
    // kPipettePaintBox is the negative number here: showing it hides the pipette rather than
    // showing another control.
    FacadeCall(kShowControl, window::kMain, control::main_window::kPipettePaintBox);
    EXPECT_TRUE(Control(window::kMain, control::main_window::kPipette)->isHidden());
}

TEST_F(FacadeOperations, NumbersAndTexts) {
    Shared().ShortNumber = 123456;
    FacadeCall(kNumtoS, 0, 0, 0, kShortKind);
    // A short number with more than five digits comes back in exponent form with four decimals:
    // 123456 gives 1.2346E+05.
    EXPECT_EQ(Shared().TextBuffer, "1.2346E+05");
    Shared().ShortNumber = 12345;
    FacadeCall(kNumtoS, 0, 0, 0, kShortKind);
    EXPECT_EQ(Shared().TextBuffer, "12345");

    Shared().TextBuffer = "12a";
    FacadeCall(kStoNum, 0, 0, 0, kShortKind);
    // Text with a non-digit in it gives 0 rather than the digits before it.
    EXPECT_EQ(Shared().ShortNumber, 0);
    Shared().TextBuffer = "583907";
    FacadeCall(kStoNum, 0, 0, 0, kLongKind);
    EXPECT_EQ(Shared().LongNumber, 583907);

    // Kind 7 is none of the known kinds, so both conversions only post an error message and leave
    // the buffers alone.
    FacadeCall(kNumtoS, 0, 0, 0, 7);
    FacadeCall(kStoNum, 0, 0, 0, 7);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text, "NumtoS unimplemented");
    EXPECT_EQ(script.messages()[1].text, "StoNum unimplemented");
    EXPECT_EQ(script.messages()[1].icon, MessageIcon::Error);
}

TEST_F(FacadeOperations, RealTextThatIsNoNumberIsReportedNotFatal) {
    Shared().TextBuffer = "three";
    Shared().RealNumber = 9.0;
    FacadeCall(kStoNum, 0, 0, 0, kRealKind);
    // Text that is no number sets the real to 0.0 and posts an error message, and the test goes on
    // running afterwards.
    EXPECT_EQ(Shared().RealNumber, 0.0);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
}

TEST_F(FacadeOperations, IndexedStringsGoThroughTheOverrides) {
    FacadeCall(kGetIndexedString, message::kGroup, 0, 0, message::kNoMoreThanTwoEnzymes);
    // A message string is looked up by group and index; with no override set, the built-in text is
    // returned.
    EXPECT_EQ(Shared().TextBuffer, "No more than 2 enzymes");
    Shared().TextBuffer = "60";
    // A second argument of 1 stores TextBuffer as an override for index 3 of the parameter group,
    // and the later get returns it.
    FacadeCall(kSetIndexedString, parameter::kGroup, 1, 0, 3);
    Shared().LastText = "unchanged";
    FacadeCall(kGetIndexedString, parameter::kGroup, 0, 0, 3);
    EXPECT_EQ(Shared().TextBuffer, "60");
    // Getting an indexed string writes only TextBuffer; LastText is left as it was.
    EXPECT_EQ(Shared().LastText, "unchanged");
}

TEST_F(FacadeOperations, FullOverrideStoreIsRefusedWithAMessage) {
    // 200 distinct overrides fill the store without any message.
    for (int32_t i = 1; i <= 200; ++i) {
        Shared().TextBuffer = "x";
        SetIndexedString(5000 + i, 1, 1);
    }
    EXPECT_TRUE(script.messages().empty());
    Shared().TextBuffer = "one too many";
    // The 201st is refused with a message and nothing is stored, so the count stays at 200.
    SetIndexedString(9999, 1, 1);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Sorry.  Insufficient space to add more resources");
    EXPECT_EQ(Strings().overrides.size(), 200u);
}

TEST_F(FacadeOperations, PlaceWindowRules) {
    FacadeCall(kOpenWindow, window::kQuitConfirm, 0, 0, 0);
    QWidget* window = WindowRegistry::instance().find(window::kQuitConfirm)->widget;
    SetScreenSizeOverride(std::pair { 1600, 1200 });
    // Screen size is set to 1600 by 1200 so the expected positions do not depend on the display
    // the tests run on.
    FacadeCall(kPlaceWindow, window::kQuitConfirm, 0, 100);
    // A plain vertical value comes out 40 less: 100 gives 60, and below 40 gives 0.
    EXPECT_EQ(window->pos(), QPoint(0, 60));
    FacadeCall(kPlaceWindow, window::kQuitConfirm, 2, 2);
    EXPECT_EQ(window->pos(), QPoint(0, -20));
    FacadeCall(kPlaceWindow, window::kQuitConfirm, 1, 3);
    // Horizontal code 1 centres the window (1600 / 2 minus half its width); vertical code 3 puts
    // its bottom edge 40 above the screen's bottom.
    EXPECT_EQ(window->pos(), QPoint(800 - window->width() / 2, 1200 - window->height() - 40));
    FacadeCall(kPlaceWindow, window::kQuitConfirm, 37, 40);
    // A plain horizontal value is used as it stands.
    EXPECT_EQ(window->pos(), QPoint(37, 0));
    CloseWindow(221);
}

TEST_F(FacadeOperations, UnknownWindowsWarnAndNothingElse) {
    // Each of these five operations posts exactly one warning naming the unknown window.
    for (int32_t op : { kCloseWindow, kSetWindowSize, kPlaceWindow, kHideWindow, kGetWindowRect }) {
        script.clearMessages();
        FacadeCall(op, 4321);
        ASSERT_EQ(script.messages().size(), 1u) << op;
        EXPECT_EQ(script.messages()[0].text, "Window 4321 not found etc");
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Warning);
    }
    script.clearMessages();
    // These four stay silent for an unknown window, and the failed select leaves the selection not
    // found.
    FacadeCall(kRunModal, 4321);
    FacadeCall(kShowWindow, 4321);
    FacadeCall(kSelectControl, 4321, 1);
    FacadeCall(kOpenWindow, 4321); // outside the catalogue: nothing is created
    EXPECT_FALSE(WindowExists(4321));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_FALSE(Selection().found);
}

TEST_F(FacadeOperations, UnknownOperationCodesDoNothing) {
    Shared().TextBuffer = "kept";
    for (int32_t op : { 1, -1, 999, 2222, -1210, 123456 })
        FacadeCall(op, window::kMain, control::main_window::kPipette, 1, 1);
    // Unknown codes ignore their arguments too, leaving TextBuffer untouched and posting no
    // message.
    EXPECT_EQ(Shared().TextBuffer, "kept");
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(FacadeOperations, OpenWindowGivesTitlesFromTheTitleTableOnly) {
    // Only a window with an entry in the title table gets a title; the quit confirmation has none,
    // so its title stays empty.
    SetWindowTitleEntry(2, window::kOpenSavedNotice, "The notice");
    OpenWindow(window::kQuitConfirm, kOpenHidden);
    OpenWindow(window::kOpenSavedNotice, kOpenHidden);
    EXPECT_EQ(WindowRegistry::instance().find(window::kQuitConfirm)->widget->windowTitle(), "");
    EXPECT_EQ(WindowRegistry::instance().find(window::kOpenSavedNotice)->widget->windowTitle(), "The notice");
    EXPECT_EQ(WindowRegistry::instance().find(window::kQuitConfirm)->className, "TW221");
    CloseWindow(window::kOpenSavedNotice);
    CloseWindow(window::kQuitConfirm);
}

TEST_F(FacadeOperations, OpenWindowFillsValueLabelsFromTheStringTable) {
    OpenWindow(window::kQuitConfirm, kOpenHidden);
    auto* label = qobject_cast<Tlabelp*>(
        WindowRegistry::instance().find(window::kQuitConfirm)->components[0].widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Are you sure that you want to quit?");
    CloseWindow(221);
}

TEST_F(FacadeOperations, ClosedWindowsAreCreatedAfreshFromTheirLayout) {
    OpenWindow(window::kQuitConfirm, kOpenHidden);
    // Hiding a control and closing the window must not carry over: the window opened next is built
    // again from its layout, so the control shows.
    HideControl(window::kQuitConfirm, kCancelButton);
    CloseWindow(window::kQuitConfirm);
    EXPECT_FALSE(WindowExists(window::kQuitConfirm));
    OpenWindow(window::kQuitConfirm, kOpenHidden);
    EXPECT_FALSE(Control(window::kQuitConfirm, kCancelButton)->isHidden());
    CloseWindow(window::kQuitConfirm);
    // The second close is of a window that is already closed.
    CloseWindow(window::kQuitConfirm);
}

TEST_F(FacadeOperations, CursorKinds) {
    SetCursorKind(kHandCursor);
    EXPECT_EQ(CurrentCursorKind(), kHandCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // The hand is a bitmap cursor of the program's own rather than one of Qt's shapes.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor); // the program's own hand
    SetCursorKind(4);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    FacadeCall(kEndEvent);
    // kEndEvent sets the cursor kind back to 0 and removes the override cursor altogether.
    EXPECT_EQ(CurrentCursorKind(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FacadeOperations, ColourTripleFromACode) {
    FacadeCall(kGetColourTriple, 0, 341, 1210);
    // A code that is a colour fills Shared().Colour with a red, green, blue triple.
    EXPECT_EQ(Shared().Colour, (ColourTriple { 0, 32768, 0 }));
    // A code that is not a colour leaves the previous triple in place rather than zeroing it.
    FacadeCall(kGetColourTriple, 0, 31, 1210); // not a colour code: unchanged
    EXPECT_EQ(Shared().Colour, (ColourTriple { 0, 32768, 0 }));
}

TEST_F(FacadeOperations, SetControlTagRenumbersTheSelectedControl) {
    OpenWindow(window::kOpenSavedNotice, kOpenHidden);
    SelectControl(window::kOpenSavedNotice, kFourthButton);
    // SetControlTag renumbers the selected control, so the old number no longer finds it and the
    // new one does.
    SetControlTag(975);
    SelectControl(window::kOpenSavedNotice, kFourthButton);
    EXPECT_FALSE(Selection().found);
    SelectControl(window::kOpenSavedNotice, 975);
    EXPECT_TRUE(Selection().found);
    // Once the control is destroyed, its new number finds nothing either.
    DestroyControl(window::kOpenSavedNotice, 975);
    SelectControl(window::kOpenSavedNotice, 975);
    EXPECT_FALSE(Selection().found);
    CloseWindow(405);
}

TEST_F(FacadeOperations, MoveControlPlacesAndReports) {
    SelectControl(window::kMain, control::main_window::kPipette);
    FacadeCall(kMoveControl, 0, 100, 80, 0);
    // Mode 0 moves the selected control to top 100, left 80; with height 81 and width 54 the
    // reported rect is {100, 80, 181, 134}, and the widget sits at x 80, y 100.
    EXPECT_EQ(Shared().MovedRect, (Rect { 100, 80, 181, 134 }));
    EXPECT_EQ(Control(window::kMain, control::main_window::kPipette)->pos(), QPoint(80, 100));
    // A negative mode neither moves the control nor reports a rect.
    FacadeCall(kMoveControl, 0, 1, 1, -1); // a negative mode does nothing
    EXPECT_EQ(Control(window::kMain, control::main_window::kPipette)->pos(), QPoint(80, 100));
}

} // namespace
} // namespace bandex
