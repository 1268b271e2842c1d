/*
 * Drives the main window's dispatcher through the shared controller fixture. Each test queues on
 * `script` the answer a window will get, then fires a menu choice, a click, a key or a facade
 * call. It then checks the commands started, the session's event record, menu item states and the
 * gel or map settings left behind. An answer is queued before the action that opens its window, so
 * the script can answer it when the choice shows it. A test that opens the map window closes it at
 * its end.
 */
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/map/map_commands.h"
#include "controller/map/map_state.h"
#include "controller/setup/parameters.h"
#include "controller/teacher/teacher_answers.h"
#include "controller/workbench/pipette.h"
#include "core/numbers/parameters.h"
#include "facade/facade_call.h"
#include "support/controller_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

namespace bandex {
namespace {

using test_support::ControllerTest;
using Dispatcher = ControllerTest;

TEST_F(Dispatcher, AMenuItemArrivesWithItsGroupAndPositionSeparatorsCounted) {
    script.inWindow(window::kHelp).press(kOkButton); // the Help window
    Choose("UsingWindows1"); // Help, "General"
    // CommandsStarted gives one name per dispatcher pass, so this single entry means the choice
    // ran exactly one pass.
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "General help" }));
    const auto& event = Session().event;
    // The record names the menu group the item came from and the item's position within it.
    EXPECT_EQ(event.EventWindow, menu::kHelpMenu);
    EXPECT_EQ(event.EventItem, 3);
    EXPECT_EQ(event.CurrentItem, 3); // kept after the pass
    // The pass clears the rest and shows the main window.
    EXPECT_EQ(event.CurrentGroup, 0);
    // EventControl and ModalItem are zero as well as CurrentGroup, so the end of the pass reset
    // these fields and left only the item.
    EXPECT_EQ(event.EventControl, 0);
    EXPECT_EQ(Shared().ModalItem, 0);
    EXPECT_TRUE(MainWindow().widget->isVisible());
}

TEST_F(Dispatcher, CurrentItemSurvivesEventsFromControls) {
    Choose("N121"); // Fragment sizes ".12": group 118, item 2
    // Choosing ".12" sets two size decimals and opens the map window, which the test closes at its
    // end.
    EXPECT_EQ(CurrentMap().settings.sizeDecimals, 2);
    EXPECT_TRUE(CurrentMap().settings.mapWindowOpen);
    ClickAt(Client(), 300, 300); // the bench picture
    // The click comes from a control, not a menu, so CurrentItem still holds the 2 from the
    // earlier choice.
    EXPECT_EQ(Session().event.CurrentItem, 2);
    // The empty name is the second pass, started by the click, which matched no command.
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "Fragment sizes", "" }));
    CloseWindow(window::kMap);
}

TEST_F(Dispatcher, PourAGelComesFromEitherWorkbenchMenu) {
    // One Cancel is queued for each pour window, so the script can answer whichever one a choice
    // opens.
    script.inWindow(window::kFirstPour).press(kCancelButton);
    script.inWindow(window::kLaterPour).press(kCancelButton);
    Choose("PouraGel1");
    // NoFragments and the menu without the cutter make the second choice come from the other
    // workbench menu, and it must start the same command.
    Session().NoFragments = true;
    Session().WorkbenchGroup = menu::kWorkbenchMenuWithoutCutter;
    Choose("PouraGel2");
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "Pour a Gel", "Pour a Gel" }));
}

TEST_F(Dispatcher, ExitAsksOnlyWhenAFragmentWasCutOut) {
    Choose("Exit2");
    // With nothing unsaved, Exit quits at once: one quit request and no window shown.
    EXPECT_EQ(quitRequests, 1);
    EXPECT_TRUE(script.modalRuns().empty());

    // Unsaved work makes Exit show the quit question first.
    Session().UnsavedWork = true;
    script.inWindow(window::kQuitConfirm).press(kCancelButton); // "No, don't quit"
    Choose("Exit2");
    // The cancelled question adds no quit request and leaves no window behind.
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(WindowExists(window::kQuitConfirm));

    script.inWindow(window::kQuitConfirm).press(kOkButton); // "Yes, quit"
    Choose("Exit2");
    // The OK answer counts as a second quit request.
    EXPECT_EQ(quitRequests, 2);
    CloseWindow(221); // the program quit with its question still open
}

TEST_F(Dispatcher, NextStudentRunsANestedPassThatCompletesFirst) {
    // The nested pass asks for the student, and the map options are cancelled.
    script.inWindow(window::kAnswersStudent).type(control::identity::kNumber, "1234").press(kOkButton);
    script.inWindow(window::kMapEnzymes).press(kCancelButton);
    Choose("Nextstudent1");
    EXPECT_TRUE(Session().AnswerStep);
    // Each entry pairs a command with false at its start and true at its end. The teacher answers
    // step starts and ends inside Next student, so the nested pass finishes before the outer one.
    EXPECT_EQ(dispatchTrace,
        (std::vector<DispatchTraceEntry> { { "Next student", false }, { "teacher answers step", false },
            { "teacher answers step", true }, { "Next student", true } }));
    // After both passes the group is cleared, as at the end of any pass.
    EXPECT_EQ(Session().event.CurrentGroup, 0);
}

TEST_F(Dispatcher, DispatchEventSetsTheWindowAndRunsTheDispatcherAgain) {
    auto& event = Session().event;
    event.CurrentGroup = menu::kFragmentSizesMenu; // Fragment sizes
    event.CurrentItem = 2;
    event.EventItem = 2;
    event.EventWindow = 0;
    // The window goes in as the call's last argument. The dispatcher then runs with the group and
    // item set above, which start Fragment sizes.
    FacadeCall(kDispatchEvent, 0, 0, 0, window::kPhotograph);
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "Fragment sizes" }));
    EXPECT_EQ(event.EventWindow, window::kPhotograph);
    EXPECT_EQ(event.EventItem, 2) << "the rest of the record is left as it was";
    EXPECT_EQ(CurrentMap().settings.sizeDecimals, 2);
    EXPECT_EQ(event.CurrentGroup, 0) << "the pass ends as every pass does";
    CloseWindow(window::kMap);
}

TEST_F(Dispatcher, NoticesAndCutterMessages) {
    // The first message comes from Pick gel slot. The three cutter choices that follow meet three
    // cutter states in turn: not placed, moved over nothing cuttable, and too little DNA. That
    // gives the other three messages in this order.
    Choose("Pickgelslot1");
    CurrentGel().cutter.placed = false;
    Choose("Activategelcutter1");
    CurrentGel().cutter.placed = true;
    CurrentGel().cutter.moved = true;
    CurrentGel().cutter.check.nothingCuttable = true;
    Choose("Activategelcutter1");
    CurrentGel().cutter.check.nothingCuttable = false;
    CurrentGel().cutter.check.tooLittle = true;
    Choose("Activategelcutter1");
    std::vector<std::string> texts;
    for (const auto& message : script.messages()) {
        texts.push_back(message.text);
        // Every notice is shown with the information icon.
        EXPECT_EQ(message.icon, MessageIcon::Information);
    }
    EXPECT_EQ(texts,
        (std::vector<std::string> { "Click on pipette and move it to an empty slot",
            "Move the cutter over the fragment you wish to cut out",
            "No DNA there!  Move cutter over a fragment", "Not enough DNA there for a sample" }));
}

TEST_F(Dispatcher, FlipMirrorsTheMapAndBackAgain) {
    Session().TrialMode = true;
    Choose("Flip1");
    // The first flip sets mirror to -1. The second flip sets it back to 1 and leaves advanceOrigin
    // false.
    EXPECT_EQ(CurrentMap().settings.mirror, -1);
    EXPECT_FALSE(Item("Changeorigin1")->isEnabled()) << "a linear molecule has no origin to change";
    Choose("Flip1");
    EXPECT_EQ(CurrentMap().settings.mirror, 1);
    EXPECT_FALSE(CurrentMap().settings.advanceOrigin);
    CloseWindow(window::kMap);
}

TEST_F(Dispatcher, ThrowingOutTheDnaPutsThePipetteAwayAndArrangesTheMenus) {
    auto& gel = CurrentGel();
    gel.pipette.active = true;
    // Five tracks with lane 2 loaded are what leave Cut DNA and Run the gel enabled after the DNA
    // is thrown out.
    gel.trackCount = 5;
    gel.lanes[2].loaded = true;
    ShowControl(window::kMain, control::main_window::kPipette);
    Choose("ThrowoutDNA1");
    // Throwing out turns the pipette off and hides its control.
    EXPECT_FALSE(gel.pipette.active);
    EXPECT_TRUE(Control(window::kMain, control::main_window::kPipette)->isHidden());
    EXPECT_FALSE(Item("Pickgelslot1")->isEnabled());
    EXPECT_FALSE(Item("LoadDNA1")->isEnabled());
    EXPECT_FALSE(Item("ThrowoutDNA1")->isEnabled());
    EXPECT_TRUE(Item("CutDNA1")->isEnabled());
    EXPECT_TRUE(Item("Runthegel1")->isEnabled());

    Item("Runthegel1")->setEnabled(false);
    // With Run the gel disabled by hand and FullGelsOnly set, throwing out again leaves it
    // disabled while only one of five lanes is loaded.
    Session().FullGelsOnly = true;
    Choose("ThrowoutDNA1");
    EXPECT_FALSE(Item("Runthegel1")->isEnabled());
}

TEST_F(Dispatcher, AClickOnTheBenchAwayFromThePipetteDoesNothing) {
    CurrentGel().pipette.active = true;
    SelectControl(window::kMain, control::main_window::kPipette);
    // MoveControl takes the top first: (100, 80) puts the pipette at x 80, y 100.
    MoveControl(100, 80, 0);
    ShowControl(window::kMain, control::main_window::kPipette);
    Item("Pickgelslot1")->setEnabled(false);
    // The click at x 600 is far from the pipette at x 80. The pick-up command still starts, but it
    // ends without enabling the slots or turning on key capture.
    ClickAt(Client(), 600, 300);
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "pipette pick-up" }));
    EXPECT_FALSE(Item("Pickgelslot1")->isEnabled()); // the pick-up stopped before enabling the slots
    EXPECT_FALSE(KeyCaptureOn());
}

TEST_F(Dispatcher, PickingUpThePipetteOnTheGelWaitsForKeys) {
    LayOutGel(CurrentGel().geometry, 5);
    CurrentGel().trackCount = 5;
    CurrentGel().pipette.active = true;
    SelectControl(window::kMain, control::main_window::kPipette);
    MoveControl(100, 80, 0); // where a filled pipette is shown
    ShowControl(window::kMain, control::main_window::kPipette);
    // The pipette image lets the click through to the bench picture beneath.
    ClickAt(Client(), 100, 130);
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "pipette pick-up" }));
    // The pick-up leaves no slot under the tip and the pipette on the gel, and it enables only
    // Pick gel slot.
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 0);
    EXPECT_FALSE(CurrentGel().pipette.offGel);
    EXPECT_TRUE(Item("Pickgelslot1")->isEnabled());
    EXPECT_FALSE(Item("LoadDNA1")->isEnabled());
    EXPECT_TRUE(KeyCaptureOn());
    // Focus goes to the key-entry control, so the following keys reach the key handler.
    EXPECT_EQ(MainWindow().widget->focusWidget(), Control(window::kMain, control::main_window::kKeyEntry));
}

TEST_F(Dispatcher, EnterLoadsOnlyWhenTheTipIsOverAnEmptySlot) {
    LayOutGel(CurrentGel().geometry, 5);
    CurrentGel().trackCount = 5;
    CurrentGel().pipette.active = true;
    QWidget* keys = Control(window::kMain, control::main_window::kKeyEntry);
    // With no slot under the tip, Enter runs a pass that starts no command, shown by the empty
    // name.
    PressKey(keys, Qt::Key_Return);
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "" }));

    CurrentGel().pipette.slotUnderTip = 1;
    // With slot 1 under the tip, the same key starts the Enter load.
    PressKey(keys, Qt::Key_Return);
    EXPECT_EQ(CommandsStarted(), (std::vector<std::string> { "", "Load DNA by Enter" }));
}

TEST_F(Dispatcher, ParametersArrangeTheMenusAtStart) {
    // MenuShown reports whether the group's menu is visible, so the defaults can be checked before
    // any parameter is read.
    auto visible = [this](int32_t group) { return MenuShown(group); };
    EXPECT_FALSE(visible(menu::kSecondFileMenu));
    EXPECT_TRUE(visible(menu::kWorkbenchMenu));
    EXPECT_FALSE(visible(menu::kWorkbenchMenuWithoutCutter));
    EXPECT_TRUE(visible(menu::kTrialMenu));
    EXPECT_FALSE(Item("Newsequence1")->isVisible());

    // SetIndexedString takes its value from TextBuffer, so "1" is put there before both calls.
    Shared().TextBuffer = "1";
    SetIndexedString(parameter::kGroup, parameter::kNoFragments, 1);
    SetIndexedString(parameter::kGroup, parameter::kNoTrial, 1);
    ReadParametersAtStart();
    // No fragments moves the workbench group to the menu without the cutter, and no trial hides
    // the trial menu.
    EXPECT_EQ(Session().WorkbenchGroup, menu::kWorkbenchMenuWithoutCutter);
    EXPECT_FALSE(visible(menu::kWorkbenchMenu));
    EXPECT_TRUE(visible(menu::kWorkbenchMenuWithoutCutter));
    EXPECT_FALSE(visible(menu::kTrialMenu));
}

TEST_F(Dispatcher, FormCreateHidesTheAnswersMenu) {
    // Start-up as far as the opening window, whose Cancel ends the program.
    script.inWindow(window::kWelcome).pressWindow();
    // The welcome window is closed and the opening window cancelled, so FormCreate runs until the
    // program asks to quit.
    script.inWindow(window::kOpening).press(kCancelButton);
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    // The answers menu stays hidden after start-up, and the cursor kind is 0.
    EXPECT_FALSE(MenuShown(menu::kAnswersMenu));
    EXPECT_EQ(CurrentCursorKind(), 0);
}

} // namespace
} // namespace bandex
