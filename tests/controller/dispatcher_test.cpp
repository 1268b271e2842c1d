/*
 * Drives the dispatcher through the controller fixture using numbered windows, controls and menu
 * groups, and the Rule enumeration for the commands a pass starts. Each test queues on `script`
 * the answers a window will get, then fires a menu choice, click, key or facade call. It then
 * checks RulesStarted, the session's event record, bench and map fields, and which menu items are
 * enabled. Answers are queued before the action that shows their window.
 */
#include "controller/commands.h"
#include "support/controller_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

namespace bandex {
namespace {

using testing::ControllerTest;
using Dispatcher = ControllerTest;

TEST_F(Dispatcher, AMenuItemArrivesWithItsGroupAndPositionSeparatorsCounted) {
    script.inWindow(901).press(kOkButton); // the Help window
    Choose("UsingWindows1"); // Help, "General"
    // One Rule per pass: the choice ran exactly one pass.
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::GeneralHelp }));
    const auto& event = Session().event;
    EXPECT_EQ(event.EventWindow, 109);
    EXPECT_EQ(event.EventItem, 3);
    EXPECT_EQ(event.CurrentItem, 3); // kept after the pass
    // The pass clears the rest and shows the main window.
    EXPECT_EQ(event.CurrentGroup, 0);
    EXPECT_EQ(event.EventControl, 0);
    EXPECT_EQ(Shared().ModalItem, 0);
    EXPECT_TRUE(MainWindow().widget->isVisible());
}

TEST_F(Dispatcher, CurrentItemSurvivesEventsFromControls) {
    Choose("N121"); // Fragment sizes ".12": group 118, item 2
    EXPECT_EQ(Session().map.sizeDecimals, 2);
    EXPECT_TRUE(Session().map.windowOpen);
    ClickAt(Client(), 300, 300); // the bench picture
    // A click on a control keeps the item from the earlier menu choice.
    EXPECT_EQ(Session().event.CurrentItem, 2);
    // Rule::None is the click's pass, which matched no command.
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::SetSizeUnit, Rule::None }));
}

TEST_F(Dispatcher, PourAGelComesFromEitherWorkbenchMenu) {
    script.inWindow(730).press(kCancelButton);
    script.inWindow(731).press(kCancelButton);
    Choose("PouraGel1");
    Session().NoFragments = true;
    // With NoFragments set, the workbench group is switched so the second choice comes from the
    // other workbench menu. It starts the same rule.
    Session().WorkbenchGroup = 106;
    Choose("PouraGel2");
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::PourGel, Rule::PourGel }));
}

TEST_F(Dispatcher, ExitAsksOnlyWhenAFragmentWasCutOut) {
    Choose("Exit2");
    // Nothing unsaved: one quit request and no window shown.
    EXPECT_EQ(quitRequests, 1);
    EXPECT_TRUE(script.modalRuns().empty());

    Session().UnsavedWork = true;
    script.inWindow(221).press(990); // "No, don't quit"
    Choose("Exit2");
    EXPECT_EQ(quitRequests, 1);
    // The cancelled question leaves no quit request and no window.
    EXPECT_FALSE(WindowExists(221));

    script.inWindow(221).press(1000); // "Yes, quit"
    Choose("Exit2");
    EXPECT_EQ(quitRequests, 2);
}

TEST_F(Dispatcher, NextStudentRunsANestedPassThatCompletesFirst) {
    Choose("Nextstudent1");
    EXPECT_TRUE(Session().AnswerStep);
    // Each command is recorded with false at its start and true at its end. The teacher answers
    // step lies wholly inside Next student.
    EXPECT_EQ(DispatchTrace(),
        (std::vector<DispatchTraceEntry> { { Rule::NextStudent, false }, { Rule::TeacherAnswersStep, false },
            { Rule::TeacherAnswersStep, true }, { Rule::NextStudent, true } }));
    EXPECT_EQ(Session().event.CurrentGroup, 0);
}

TEST_F(Dispatcher, DispatchEventSetsTheWindowAndRunsTheDispatcherAgain) {
    auto& event = Session().event;
    event.CurrentGroup = 118; // Fragment sizes
    event.CurrentItem = 2;
    event.EventItem = 2;
    event.EventWindow = 0;
    // The last argument becomes EventWindow, and the pass runs with the group and item set above.
    FacadeCall(kDispatchEvent, 0, 0, 0, 756);
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::SetSizeUnit }));
    EXPECT_EQ(event.EventWindow, 756);
    EXPECT_EQ(event.EventItem, 2) << "the rest of the record is left as it was";
    EXPECT_EQ(Session().map.sizeDecimals, 2);
    EXPECT_EQ(event.CurrentGroup, 0) << "the pass ends as every pass does";
}

TEST_F(Dispatcher, NoticesAndCutterMessages) {
    // Each choice meets a different cutter state, giving the four notices in this order.
    Choose("Pickgelslot1");
    Session().bench.CutterNotPlaced = true;
    Choose("Activategelcutter1");
    Session().bench.CutterNotPlaced = false;
    Session().bench.CutterMoved = true;
    Session().bench.NoDnaUnderCutter = true;
    Choose("Activategelcutter1");
    Session().bench.NoDnaUnderCutter = false;
    Session().bench.TooLittleDnaUnderCutter = true;
    Choose("Activategelcutter1");
    std::vector<std::string> texts;
    for (const auto& message : script.messages()) {
        texts.push_back(message.text);
        EXPECT_EQ(message.icon, MessageIcon::Information);
    }
    EXPECT_EQ(texts,
        (std::vector<std::string> { "Click on pipette and move it to an empty slot",
            "Move the cutter over the fragment you wish to cut out",
            "No DNA there!  Move cutter over a fragment", "Not enough DNA there for a sample" }));
}

TEST_F(Dispatcher, FlipAndChangeOriginSetTheMapDisplay) {
    Session().TrialMode = true;
    Choose("Flip1");
    // Flip sets mirror to -1, Change origin sets advanceOrigin, and the second Flip restores
    // mirror 1 and clears advanceOrigin.
    EXPECT_EQ(Session().map.mirror, -1);
    Choose("Changeorigin1");
    EXPECT_TRUE(Session().map.advanceOrigin);
    Choose("Flip1");
    EXPECT_EQ(Session().map.mirror, 1);
    EXPECT_FALSE(Session().map.advanceOrigin);
}

TEST_F(Dispatcher, ThrowingOutTheDnaPutsThePipetteAwayAndArrangesTheMenus) {
    auto& bench = Session().bench;
    bench.PipetteActive = true;
    bench.TrackCount = 5;
    // Five tracks with lane 2 loaded leave Cut DNA and Run the gel enabled after the DNA is thrown
    // out.
    bench.LaneLoaded[2] = true;
    ShowControl(753, 51);
    Choose("ThrowoutDNA1");
    EXPECT_FALSE(bench.PipetteActive);
    EXPECT_TRUE(Control(753, 51)->isHidden());
    EXPECT_FALSE(Item("Pickgelslot1")->isEnabled());
    EXPECT_FALSE(Item("LoadDNA1")->isEnabled());
    EXPECT_FALSE(Item("ThrowoutDNA1")->isEnabled());
    EXPECT_TRUE(Item("CutDNA1")->isEnabled());
    EXPECT_TRUE(Item("Runthegel1")->isEnabled());

    Item("Runthegel1")->setEnabled(false);
    // With FullGelsOnly set and Run disabled by hand, throwing out again leaves it disabled.
    Session().FullGelsOnly = true;
    Choose("ThrowoutDNA1");
    EXPECT_FALSE(Item("Runthegel1")->isEnabled());
}

TEST_F(Dispatcher, AClickOnTheBenchAwayFromThePipetteDoesNothing) {
    Session().bench.PipetteActive = true;
    SelectControl(753, 51);
    // The pipette sits at x 80, y 100; a click at x 600 starts only the pick-up rule, which ends
    // before enabling anything.
    MoveControl(100, 80, 0);
    ShowControl(753, 51);
    Item("Pickgelslot1")->setEnabled(false);
    ClickAt(Client(), 600, 300);
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::PipettePickUp }));
    EXPECT_FALSE(Item("Pickgelslot1")->isEnabled()); // rule 4 stopped at its first step
    EXPECT_FALSE(KeyCaptureOn());
}

TEST_F(Dispatcher, PickingUpThePipetteOnTheGelWaitsForKeys) {
    LayOutGel(CurrentGel(), 5);
    Session().bench.TrackCount = 5;
    Session().bench.PipetteActive = true;
    SelectControl(753, 51);
    MoveControl(100, 80, 0); // where a filled pipette is shown
    ShowControl(753, 51);
    // The pipette image lets the click through to the bench picture beneath.
    ClickAt(Client(), 100, 130);
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::PipettePickUp }));
    EXPECT_EQ(Session().bench.SlotUnderTip, 0);
    EXPECT_FALSE(Session().bench.PipetteOffGel);
    EXPECT_TRUE(Item("Pickgelslot1")->isEnabled());
    EXPECT_FALSE(Item("LoadDNA1")->isEnabled());
    EXPECT_TRUE(KeyCaptureOn());
    EXPECT_EQ(MainWindow().widget->focusWidget(), Control(753, 52));
}

TEST_F(Dispatcher, EnterLoadsOnlyWhenTheTipIsOverAnEmptySlot) {
    LayOutGel(CurrentGel(), 5);
    Session().bench.TrackCount = 5;
    Session().bench.PipetteActive = true;
    QWidget* keys = Control(753, 52);
    PressKey(keys, Qt::Key_Return);
    // No slot under the tip: Enter runs a pass that starts no rule.
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::None }));

    Session().bench.SlotUnderTip = 1;
    PressKey(keys, Qt::Key_Return);
    // With slot 1 under the tip, Enter starts the load.
    EXPECT_EQ(RulesStarted(), (std::vector<Rule> { Rule::None, Rule::LoadDnaByEnter }));
}

TEST_F(Dispatcher, ParametersArrangeTheMenusAtStart) {
    // Looks up the menu component with the given group number and reports its action's visibility;
    // false when there is none.
    auto visible = [this](int32_t group) {
        for (auto& c : MainWindow().components)
            if (c.kind == ControlKind::Menu && c.number == group) return c.action()->isVisible();
        return false;
    };
    EXPECT_FALSE(visible(103));
    EXPECT_TRUE(visible(105));
    EXPECT_FALSE(visible(106));
    EXPECT_TRUE(visible(108));
    EXPECT_FALSE(Item("Newsequence1")->isVisible());

    Shared().TextBuffer = "1";
    SetIndexedString(1041, 5, 1); // no fragments
    SetIndexedString(1041, 9, 1); // no trial
    // Reading the parameters switches the workbench group to 106 and hides menus 105 and 108.
    ReadParametersAtStart();
    EXPECT_EQ(Session().WorkbenchGroup, 106);
    EXPECT_FALSE(visible(105));
    EXPECT_TRUE(visible(106));
    EXPECT_FALSE(visible(108));
}

TEST_F(Dispatcher, FormCreateHidesTheAnswersMenu) {
    // Start-up as far as the opening window, whose Cancel ends the program.
    script.inWindow(400).pressWindow();
    script.inWindow(410).press(kCancelButton);
    // The welcome window is closed and the opening window cancelled, so FormCreate runs until the
    // program asks to quit.
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    for (auto& c : MainWindow().components)
        if (c.kind == ControlKind::Menu && c.number == 117) EXPECT_FALSE(c.action()->isVisible());
    EXPECT_EQ(CurrentCursorKind(), 0);
}

} // namespace
} // namespace bandex
