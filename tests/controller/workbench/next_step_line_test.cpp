// The next-step line at the foot of the workbench, seen as a student sees
// it: one sentence for each step from pouring to cutting, the gel cutter
// named after a run, the trial's mark, the teacher's way to the next
// student, what screen readers hear, and hiding it.

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "cutter_fixture.h"
#include "facade/status_line.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace bandex {
namespace {

class NextStepLineTest : public test_support::CutterTest {
protected:
    // Returns "(no line)" when the label is missing, so the text comparisons fail instead of
    // dereferencing null.
    static std::string Line() {
        QLabel* line = StatusLineLabel();
        return line ? line->text().toStdString() : "(no line)";
    }
    void Type(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the main window the way a user's would, so shortcuts such as Ctrl+C pass
        // through its key handling.
        KeyToWindow(MainWindow().widget, qtKey, modifiers);
    }
};

TEST_F(NextStepLineTest, AStudentIsToldEachStepFromPouringToCuttingOut) {
    // A band that stands alone is needed so the cutter can be placed over one band at the end of
    // the walk.
    const std::optional<int32_t> enzyme = EnzymeWithALoneBand();
    ASSERT_TRUE(enzyme);
    // Entering BenchReset and then SessionStarted gives the line its start-of-session sentence.
    EnterStage(Stage::BenchReset);
    EnterStage(Stage::SessionStarted);
    EXPECT_EQ(Line(), "Pour a gel: Workbench > Pour a Gel");

    script.inWindow(window::kFirstPour).choose(control::Radio(2)).press(kOkButton);
    Choose("PouraGel1");
    EXPECT_EQ(Line(), "Fill the pipette: Cut DNA (Ctrl+C) or Size markers");

    script.inWindow(window::kCutWholeDna).tick(control::Check(*enzyme)).press(kOkButton);
    Type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(
        Line(), "Drag the pipette onto an empty slot, or press the slot's number, then Load DNA (Enter)");
    Type(Qt::Key_1);
    EXPECT_EQ(Line(), "The tip is in an empty slot: Load DNA (Enter)");
    // Five Left presses move the tip off the slot but keep it over the gel. The advice falls back
    // to the drag-or-number sentence.
    for (int step = 0; step < 5; ++step) Type(Qt::Key_Left);
    EXPECT_EQ(
        Line(), "Drag the pipette onto an empty slot, or press the slot's number, then Load DNA (Enter)")
        << "beside the slot, on the gel";
    Type(Qt::Key_1);
    Type(Qt::Key_Return);
    EXPECT_EQ(Line(), "Fill the pipette for another track (Cut DNA or Size markers), or Run the gel");

    TakeMarker(1);
    Type(Qt::Key_2);
    Type(Qt::Key_Return);
    script.inWindow(window::kRunGel).press(kOkButton);
    Choose("Runthegel1");
    EXPECT_EQ(Line(),
        "Take a photo, then Photo > Retrieve photo to measure it with the ruler; or drag the gel cutter onto "
        "a band");

    Choose("Takeaphoto1");
    // Messages raised by the photo are cleared, so the final check shows that cutting out raised
    // none.
    script.clearMessages();
    EXPECT_EQ(Line(),
        "Photo kept: Photo > Retrieve photo to measure it with the ruler, drag the gel cutter onto a band, "
        "or New gel");
    script.inWindow(window::kRetrievePhoto).press(kOkButton);
    Choose("Retrievephoto1");
    EXPECT_EQ(Line(),
        "Measure with the ruler (drag it or the arrow keys); Sizes... (Ctrl+M) reads sizes off the marker; "
        "OK puts the photo away");
    // Putting the photo away brings back the sentence shown before the photo was retrieved.
    Choose("Putawayphot1");
    EXPECT_EQ(Line(),
        "Photo kept: Photo > Retrieve photo to measure it with the ruler, drag the gel cutter onto a band, "
        "or New gel")
        << "the bench's own step again";

    const std::optional<std::size_t> band = LoneBand(CurrentGel().lanes[1]);
    ASSERT_TRUE(band);
    DragCutterTo(OverBand(1, *band));
    EXPECT_EQ(Line(), "The gel cutter is over a band: Cut out fragment (Enter)");
    // The name is queued before Return, so the cut can be stored as a sample.
    NameTheCut("piece A");
    Type(Qt::Key_Return);
    ASSERT_EQ(CurrentBench().samples.sampleCount, 1);
    EXPECT_EQ(
        Line(), "The fragment is stored for Cut DNA: drag the gel cutter onto another band, or New gel");
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(NextStepLineTest, TheGelCutterSaysWhatItIs) {
    RunWithALoneBand();
    // Both cutter pictures carry the same tooltip and accessible name.
    for (int32_t cutter : { control::main_window::kCutter, control::main_window::kShortCutter }) {
        QWidget* picture = Control(window::kMain, cutter);
        EXPECT_EQ(picture->toolTip(), "Gel cutter: drag onto a band");
        EXPECT_EQ(picture->accessibleName(), "Gel cutter: drag onto a band");
    }
    EXPECT_NE(Line().find("gel cutter"), std::string::npos) << Line();
}

TEST_F(NextStepLineTest, FullGelsAndNoCutterChangeTheAdvice) {
    SetParameter(5, "1"); // no fragments: no cutter
    SetParameter(6, "1"); // full gels only
    Pour(4);
    CutWhole({ 5 });
    LoadSlot(1);
    // With full gels and no cutter, the line asks for every track before the run, and the post-run
    // advice leaves out the cutter.
    EXPECT_EQ(Line(), "Load every track before the run: Cut DNA (Ctrl+C) or Size markers");
    for (int32_t track = 2; track <= 4; ++track) {
        TakeMarker(1);
        LoadSlot(track);
    }
    EXPECT_EQ(Line(), "Every track is loaded: Run the gel");
    Run();
    EXPECT_EQ(Line(), "Take a photo, then Photo > Retrieve photo to measure it with the ruler");
}

TEST_F(NextStepLineTest, ATrialSaysItIsOneAndTheMapGivesTheBenchBack) {
    script.inWindow(window::kNewSequenceNotice).press(kOkButton);
    Choose("Starttrial1");
    EXPECT_EQ(
        Line(), "(Trial sequence) Pour a gel: Workbench > Pour a Gel; Answers > Show map shows the true map");
    Pour(4);
    EXPECT_EQ(Line(), "(Trial sequence) Fill the pipette: Cut DNA (Ctrl+C) or Size markers");
    script.inWindow(window::kMapEnzymes).tick(control::kList).press(kOkButton);
    Choose("Nextstudent1"); // "Show map"
    ASSERT_TRUE(WindowExists(window::kMap));
    // rfind with position 0 only matches at the start, so this is a starts-with test on the map
    // sentence.
    EXPECT_EQ(Line().rfind("(Trial sequence) Compare the true map with yours: Flip", 0), 0u) << Line();
    Choose("Nextstudent1"); // "Hide map"
    EXPECT_EQ(Line(), "(Trial sequence) Fill the pipette: Cut DNA (Ctrl+C) or Size markers");
    script.inWindow(window::kTrialEndedUnknownNext).press(kOkButton);
    Choose("Starttrial1"); // "End trial"
    EXPECT_EQ(Line(), "Pour a gel: Workbench > Pour a Gel");
}

TEST_F(NextStepLineTest, TeacherModeSaysHowToReachTheNextStudent) {
    EnterStage(Stage::TeacherMode);
    EXPECT_EQ(Line(), "Type a student's name or number to see the correct map");
    EnterStage(Stage::CircularMapDrawn);
    EXPECT_EQ(Line(), "Next student on the Answers menu, or closing the map, asks for the next student");
    EnterStage(Stage::LinearMapDrawn);
    EXPECT_EQ(Line(), "Next student on the Answers menu, or closing the map, asks for the next student");
}

// Qt tells a screen reader that is listening when a name changes; here the
// names themselves are checked, as the reader finds them.
TEST_F(NextStepLineTest, ScreenReadersFindTheSentenceAsTheLinesName) {
    QLabel* line = StatusLineLabel();
    ASSERT_NE(line, nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(line->parentWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "Next step");
    QAccessibleInterface* sentence = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(sentence, nullptr);
    // For each stage, the label's accessible name is set to the line text itself.
    for (Stage stage : { Stage::SessionStarted, Stage::GelPoured }) {
        EnterStage(stage);
        EXPECT_EQ(sentence->text(QAccessible::Name).toStdString(), Line());
        EXPECT_EQ(line->accessibleName().toStdString(), Line()) << "set, so that its change is announced";
    }
}

TEST_F(NextStepLineTest, TheLineCanBeHiddenAndBroughtBack) {
    EnterStage(Stage::SessionStarted);
    QLabel* line = StatusLineLabel();
    QAction* toggle = StatusLineToggle();
    ASSERT_NE(toggle, nullptr);
    auto* bar = qobject_cast<QStatusBar*>(line->parentWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The status bar uses a custom context menu, which must hold only the toggle action.
    EXPECT_EQ(bar->contextMenuPolicy(), Qt::CustomContextMenu);
    // Unticked in the line's context menu.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "a context menu opens on the line";
    ASSERT_EQ(menu->actions(), QList<QAction*> { toggle });
    EXPECT_EQ(toggle->text(), "Show the next-step line");
    EXPECT_TRUE(toggle->isChecked());
    // The toggle is triggered and the popup closed, so the next activePopupWidget lookup finds
    // only the menu opened after it.
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_FALSE(bar->isVisible());
    EnterStage(Stage::GelPoured);
    // While hidden, the line still follows the stage: after GelPoured its text has changed.
    EXPECT_EQ(Line(), "Fill the pipette: Cut DNA (Ctrl+C) or Size markers") << "it keeps up while hidden";
    // Ticked again in the menu bar's context menu.
    QWidget* menuBar = qobject_cast<QMainWindow*>(MainWindow().widget.data())->menuBar();
    // The point 5 px inside the right edge of the menu bar lies past the last title, so the bar's
    // own context menu opens there, not a menu title's.
    const QPoint free(menuBar->width() - 5, 5); // beyond the last menu title
    QContextMenuEvent again(QContextMenuEvent::Mouse, free, menuBar->mapToGlobal(free));
    QApplication::sendEvent(menuBar, &again);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "a context menu opens on the menu bar";
    // The toggle is still unchecked from the first menu, and triggering it here shows the bar
    // again.
    EXPECT_FALSE(toggle->isChecked());
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_TRUE(bar->isVisible());
}

} // namespace
} // namespace bandex
