#include "facade/facade_internal.h"
#include "support/test_application.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

namespace bandex {
namespace {

// A press on the bench picture drags the pipette image (control 51), as
// picking up the pipette does, in the mode the test chooses.
class Drag : public testing::FacadeTest {
protected:
    void StartDragsWithMode(int32_t mode) {
        ProgramHooks hooks;
        hooks.mouseDown = [mode](const EventSender&) {
            SelectControl(window::kMain, control::main_window::kPipette);
            MoveControl(0, 0, mode);
        };
        SetProgramHooks(hooks);
        SelectControl(window::kMain, control::main_window::kPipette);
        MoveControl(100, 80, 0);
        ShowControl(window::kMain, control::main_window::kPipette);
        MainWindow().widget->show();
    }
    QWidget* Client() { return ClientArea(MainWindow()); }
};

TEST_F(Drag, ModeThreeMovesTheControlWhereItIsDropped) {
    StartDragsWithMode(3);
    DragAt(Client(), { 100, 130 }, { { 110, 135 }, { 130, 140 }, { 160, 150 } });
    EXPECT_EQ(Shared().MovedRect, (Rect { 120, 140, 201, 194 }));
    EXPECT_EQ(Control(window::kMain, control::main_window::kPipette)->pos(), QPoint(140, 120));
    EXPECT_FALSE(Control(window::kMain, control::main_window::kPipette)->isHidden());
    EXPECT_FALSE(DragInProgress());
    EXPECT_EQ(CurrentCursorKind(), 0);
}

TEST_F(Drag, ModeTwoReportsTheDropAndLeavesTheControl) {
    StartDragsWithMode(2);
    DragAt(Client(), { 100, 130 }, { { 90, 120 } });
    EXPECT_EQ(Shared().MovedRect, (Rect { 90, 70, 171, 124 }));
    EXPECT_EQ(Control(window::kMain, control::main_window::kPipette)->pos(), QPoint(80, 100));
}

TEST_F(Drag, ModeFourDragsTheFrameOutlineOnly) {
    StartDragsWithMode(4);
    DragAt(Client(), { 100, 130 }, { { 150, 170 } });
    EXPECT_EQ(Shared().MovedRect, (Rect { 140, 130, 221, 184 }));
    EXPECT_EQ(Control(window::kMain, control::main_window::kPipette)->pos(), QPoint(80, 100));
    QWidget* frame = Control(window::kMain, control::kMoveFrame);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(frame->x(), 888);
}

TEST_F(Drag, AMouseUpHandlerEndsTheDrag) {
    // The release on the bench picture clears the flag the loop waits on.
    StartDragsWithMode(3);
    DragAt(Client(), { 100, 130 }, {});
    EXPECT_FALSE(DragInProgress());
    EXPECT_EQ(Shared().MovedRect, (Rect { 100, 80, 181, 134 }));
}

TEST_F(Drag, ADragAskedForWithNoButtonHeldEndsAtOnce) {
    SelectControl(window::kMain, control::main_window::kPipette);
    MoveControl(0, 0, 3);
    EXPECT_FALSE(DragInProgress());
    EXPECT_EQ(Shared().MovedRect, (Rect { 16, 392, 97, 446 }));
}

TEST_F(Drag, AStillMouseWakesTheLoopOnlyForItsEvents) {
    StartDragsWithMode(3);
    // Nothing moves for a while; then the button is released.
    QWidget* bench = Control(window::kMain, control::main_window::kBenchPicture);
    QTimer::singleShot(100, bench, [bench] {
        QPointF at(96, 130);
        QCoreApplication::postEvent(bench,
            new QMouseEvent(QEvent::MouseButtonRelease, at, bench->mapToGlobal(at), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier));
    });
    int64_t before = DragLoopRounds();
    QPointF at(96, 130);
    QCursor::setPos(bench->mapToGlobal(at).toPoint());
    QMouseEvent press(
        QEvent::MouseButtonPress, at, bench->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bench, &press);
    // A polling loop would have gone round thousands of times in 100 ms.
    EXPECT_LT(DragLoopRounds() - before, 20);
    EXPECT_EQ(Control(window::kMain, control::main_window::kPipette)->pos(), QPoint(80, 100));
}

} // namespace
} // namespace bandex
