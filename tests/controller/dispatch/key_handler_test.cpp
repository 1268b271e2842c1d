/*
 * Tests how the main window handles keys while the pipette waits on the bench. The fixture lays
 * out a five-track gel, turns the pipette on, puts it at x 80, y 100 and turns key capture on.
 * Each test types into the key-entry control and checks the pipette's position, the slot under its
 * tip and which menu items are enabled.
 */
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "support/controller_fixture.h"

#include <QAction>

namespace bandex {
namespace {

// The pipette waits on the bench for keys: digits put it into a slot,
// arrows move it by one pixel.
class KeyHandler : public test_support::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        LayOutGel(CurrentGel().geometry, 5);
        CurrentGel().trackCount = 5;
        CurrentGel().pipette.active = true;
        SelectControl(window::kMain, control::main_window::kPipette);
        MoveControl(100, 80, 0);
        ShowControl(window::kMain, control::main_window::kPipette);
        // Key capture must be on for keys to move the pipette; the last test turns it off to show
        // the difference.
        SetKeyCapture(1);
    }

    void Type(int qtKey, const std::string& text = {}) {
        PressKey(Control(window::kMain, control::main_window::kKeyEntry), qtKey, text);
    }
    QPoint Pipette() { return Control(window::kMain, control::main_window::kPipette)->pos(); }
};

TEST_F(KeyHandler, ADigitPutsThePipetteIntoThatSlot) {
    Type(Qt::Key_2, "2");
    const Rect& slot = CurrentGel().geometry.slotRects[2];
    // Digit 2 puts the pipette 2 pixels right of slot 2's left edge and 64 above its top. Only
    // Load DNA is then enabled.
    EXPECT_EQ(Pipette(), QPoint(slot.left + 2, slot.top - 64));
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 2);
    EXPECT_FALSE(Item("Pickgelslot1")->isEnabled());
    EXPECT_TRUE(Item("LoadDNA1")->isEnabled());
    EXPECT_FALSE(Item("ThrowoutDNA1")->isEnabled());
}

TEST_F(KeyHandler, DigitsBeyondTheTrackCountDoNothing) {
    // 6 and 7 lie beyond five tracks, and 0 selects no slot, so none of the three moves the
    // pipette.
    for (auto [key, text] :
        { std::pair { Qt::Key_6, "6" }, std::pair { Qt::Key_7, "7" }, std::pair { Qt::Key_0, "0" } })
        Type(key, text);
    EXPECT_EQ(Pipette(), QPoint(80, 100));
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 0);
}

TEST_F(KeyHandler, ArrowsMoveByOnePixel) {
    Type(Qt::Key_Right);
    Type(Qt::Key_Right);
    Type(Qt::Key_Down);
    Type(Qt::Key_Left);
    Type(Qt::Key_Up);
    Type(Qt::Key_Up);
    // Two rights and one left give x 81; one down and two ups give y 99.
    EXPECT_EQ(Pipette(), QPoint(81, 99));
    // The event record keeps only the last key, the up arrow.
    EXPECT_EQ(Session().event.KeyEventKind, 264);
    EXPECT_EQ(Session().event.KeyCode, 30); // up
}

TEST_F(KeyHandler, ALoadedSlotIsNotSelectedByItsDigit) {
    CurrentGel().lanes[3].loaded = true;
    // Slot 3 is already loaded, so its digit selects nothing and Pick gel slot stays enabled.
    Type(Qt::Key_3, "3");
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 0);
    EXPECT_TRUE(Item("Pickgelslot1")->isEnabled());
    EXPECT_FALSE(Item("LoadDNA1")->isEnabled());
}

TEST_F(KeyHandler, MovingOffTheGelOffersThrowingOut) {
    SelectControl(window::kMain, control::main_window::kPipette);
    MoveControl(100, 20, 0); // tip at x 20, the gel's left edge
    // One pixel past the gel's left edge sets offGel and enables Throw out DNA. One pixel back
    // disables it again.
    Type(Qt::Key_Left);
    EXPECT_TRUE(CurrentGel().pipette.offGel);
    EXPECT_TRUE(Item("ThrowoutDNA1")->isEnabled());
    Type(Qt::Key_Right);
    EXPECT_FALSE(Item("ThrowoutDNA1")->isEnabled());
}

TEST_F(KeyHandler, ArrowsNeverTakeThePipetteOffTheBench) {
    SelectControl(window::kMain, control::main_window::kBenchPicture);
    const Rect bench = Shared().ControlRect;
    SelectControl(window::kMain, control::main_window::kPipette);
    MoveControl(100, bench.left, 0);
    // From the bench's left edge, two lefts leave x where it was.
    Type(Qt::Key_Left);
    Type(Qt::Key_Left);
    EXPECT_EQ(Pipette(), QPoint(bench.left, 100));
    EXPECT_TRUE(Item("ThrowoutDNA1")->isEnabled()) << "off the gel, still on the bench";
}

TEST_F(KeyHandler, WithoutKeyCaptureKeysOnlyRecordTheEvent) {
    SetKeyCapture(0);
    Type(Qt::Key_2, "2");
    // With capture off the pipette stays where it was, and only the key's character is recorded.
    EXPECT_EQ(Pipette(), QPoint(80, 100));
    EXPECT_EQ(Session().event.KeyCode, '2');
}

} // namespace
} // namespace bandex
