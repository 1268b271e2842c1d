#include "facade/facade_internal.h"
#include "support/test_application.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

namespace bandex {
namespace {

// A press on the bench picture drags the pipette image (control 51), as
// picking up the pipette does, in the mode the test chooses.
class Drag : public test_support::FacadeTest {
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
    QWidget* bench = Control(window::kMain, control::main_window::kBenchPicture);
    const QPointF at(96, 130);
    auto release = [bench, at] {
        QCoreApplication::postEvent(bench,
            new QMouseEvent(QEvent::MouseButtonRelease, at, bench->mapToGlobal(at), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier));
    };
    // Nothing moves: each time the loop is about to sleep, one event that
    // means nothing to the drag wakes it, and after the last one the button
    // is released. A loop that sleeps between events goes round once per
    // wake-up. A loop that polls never sleeps, so only the safety net ends
    // its drag, after thousands of rounds.
    constexpr int kWakeUps = 10;
    int wakeUps = 0;
    bool released = false, releasedBySafetyNet = false;
    QObject listener;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection beforeSleep
        = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
              if (released) return;
              if (wakeUps < kWakeUps) {
                  ++wakeUps;
                  QCoreApplication::postEvent(&listener, new QEvent(QEvent::User));
              } else {
                  released = true;
                  release();
              }
          });
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [&] {
        if (released) return;
        released = releasedBySafetyNet = true;
        release();
    });
    safetyNet.start(5000);

    const int64_t before = DragLoopRounds();
    QCursor::setPos(bench->mapToGlobal(at).toPoint());
    QMouseEvent press(
        QEvent::MouseButtonPress, at, bench->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bench, &press);
    const int64_t rounds = DragLoopRounds() - before;
    QObject::disconnect(beforeSleep);
    safetyNet.stop();

    EXPECT_FALSE(releasedBySafetyNet) << "the drag loop never waited for events";
    EXPECT_EQ(wakeUps, kWakeUps);
    // One round per wake-up and one for the release; events already queued
    // when the drag began may take a round or two of their own.
    EXPECT_GE(rounds, kWakeUps + 1);
    EXPECT_LE(rounds, kWakeUps + 3);
    EXPECT_FALSE(DragInProgress());
    EXPECT_EQ(Control(window::kMain, control::main_window::kPipette)->pos(), QPoint(80, 100));
}

} // namespace
} // namespace bandex
