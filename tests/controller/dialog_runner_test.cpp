/*
 * Drives RunDialog with raw window and control numbers: script.inWindow queues steps that run
 * while the window is modal, and the outcome is read afterwards from Dialog(), Session() and
 * Shared(). In these tests, check box 20+n fills DialogChecks[n] and radio 40+n gives ChosenRadio
 * n, so ticking 25 sets entry 5 and choosing 42 gives 2. Button 1000 confirms, 990 cancels, and
 * 980 ends the run with its own number. SetUp clears Dialog() after the base set-up so each test
 * reads only its own results.
 */
#include "controller/dialog_runner.h"
#include "facade/window_factory.h"
#include "support/controller_fixture.h"

#include <QAbstractButton>
#include <QLabel>

namespace bandex {
namespace {

class DialogRunner : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        Dialog() = {};
    }
    // Checks, in the middle of a modal run, which of the controls are on.
    static std::function<void(FacadeWindow&)> ExpectOn(std::vector<int32_t> on, std::vector<int32_t> off) {
        // on and off are captured by value because the lambda runs later, during the modal run,
        // after ExpectOn has returned.
        return [on, off](FacadeWindow& window) {
            for (int32_t c : on)
                EXPECT_TRUE(qobject_cast<QAbstractButton*>(window.findControl(c)->widget())->isChecked())
                    << c;
            for (int32_t c : off)
                EXPECT_FALSE(qobject_cast<QAbstractButton*>(window.findControl(c)->widget())->isChecked())
                    << c;
        };
    }
};

TEST_F(DialogRunner, EnzymeBoxesDecideWhetherTheDigestKindCanBeChosen) {
    // Ticks of 25 and 26 come back as DialogChecks entries 5 and 6, and choosing radio 42 comes
    // back as ChosenRadio 2.
    script.inWindow(734)
        .act(ExpectOn({}, { 41, 42 })) // no digest kind before an enzyme is ticked
        .tick(25) // EcoRI
        .act(ExpectOn({ 25, 41 }, { 42 })) // "Complete digest" comes on with it
        .choose(42)
        .act(ExpectOn({ 42 }, { 41 }))
        .tick(25) // unticked: both kinds off, "Partial digest" remembered
        .act(ExpectOn({}, { 41, 42, 25 }))
        .tick(25)
        .act(ExpectOn({ 25, 42 }, { 41 }))
        .tick(26)
        .press(1000);
    // Initial radio 1 is passed, yet radio 41 starts off, because no enzyme box is ticked yet.
    RunDialog(734, 1, 2, 12, 1);
    const auto& result = Dialog();
    EXPECT_EQ(result.DialogConfirmed, 1);
    EXPECT_EQ(result.ChosenRadio, 2);
    std::array<int32_t, 13> checks {};
    checks[5] = checks[6] = 1;
    EXPECT_EQ(result.DialogChecks, checks);
    EXPECT_TRUE(Session().DialogAccepted);
    EXPECT_FALSE(WindowExists(734));
}

TEST_F(DialogRunner, AWindowThatCannotOpenLeavesNoOkOfTheDialogBefore) {
    script.inWindow(734).press(1000);
    RunDialog(734, 1, 2, 12, 1);
    ASSERT_EQ(Dialog().DialogConfirmed, 1);
    ASSERT_TRUE(Session().DialogAccepted);
    // The unknown window 4242 must clear the previous run's confirmation and acceptance without
    // ever going modal.
    RunDialog(4242, 0, 0, 0, 0); // no such window
    EXPECT_EQ(Dialog().DialogConfirmed, 0);
    EXPECT_EQ(Dialog().DialogCancelled, 0);
    EXPECT_FALSE(Session().DialogAccepted);
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { 734 }));
}

TEST_F(DialogRunner, OkWithNoRadioOnLeavesTheChosenRadio) {
    // No radio is on at OK, since boxes are present and none is ticked, so ChosenRadio keeps the
    // preset 2.
    Dialog().ChosenRadio = 2;
    script.inWindow(734).press(1000);
    RunDialog(734, 1, 2, 12, 1);
    EXPECT_EQ(Dialog().ChosenRadio, 2);
    EXPECT_EQ(Dialog().DialogConfirmed, 1);
}

TEST_F(DialogRunner, TheInitialRadioIsOnWhenThereAreNoCheckBoxes) {
    script.inWindow(730).act(ExpectOn({ 43 }, { 41, 42, 44 })).press(1000);
    // The check count is 0, so initial radio 3 turns 43 on at once.
    RunDialog(730, 1, 4, 0, 3);
    EXPECT_EQ(Dialog().ChosenRadio, 3);
}

TEST_F(DialogRunner, PourAGelTellsTheStudentWhereToStart) {
    auto caption = [](const char* expected) {
        return [expected](FacadeWindow& window) {
            EXPECT_EQ(qobject_cast<QLabel*>(window.findControl(2)->widget())->text().toStdString(), expected);
        };
    };
    script.inWindow(730).act(caption("You should start by pouring a gel.")).press(990);
    RunDialog(730, 1, 4, 0, 2);
    Session().TrialMode = true;
    script.inWindow(730)
        .act(caption("You can start this exercise by pouring a gel.  Alternatively, start by checking the "
                     "Answers menu."))
        .press(990);
    RunDialog(730, 1, 4, 0, 2);
    // After two cancelled runs this is 1: it is the last run's outcome, not a count.
    EXPECT_EQ(Dialog().DialogCancelled, 1);
    EXPECT_EQ(Dialog().DialogConfirmed, 0);
}

TEST_F(DialogRunner, TheAllBoxOfTheMapEnzymesComesBackAsTheListChoice) {
    // Ticking 33, the All box, gives DialogListChoice 1, and ticking 21 sets DialogChecks[1].
    script.inWindow(735).act(ExpectOn({}, { 21, 32, 33 })).tick(33).tick(21).press(1000);
    RunDialog(735, 1, 12, 13, 0);
    EXPECT_EQ(Dialog().DialogListChoice, 1);
    EXPECT_EQ(Dialog().DialogChecks[1], 1);
}

TEST_F(DialogRunner, TheSampleListChoiceCountsFromOne) {
    Shared().TextBuffer = "1.1";
    SetIndexedString(1032, 2, 0);
    script.inWindow(733).selectLine(33, 1).tick(21).press(1000);
    RunDialog(733, 1, 2, 13, 1);
    EXPECT_EQ(Dialog().DialogListChoice, 2);
    EXPECT_EQ(Dialog().ChosenRadio, 1); // ticking ApaI brought "Complete digest" on
}

TEST_F(DialogRunner, ThrowOutWhichPhotographListsThePhotographsAndReturnsTheChoice) {
    for (const char* photo : { "Photo of gel 1", "Photo of gel 2" }) {
        Shared().TextBuffer = photo;
        SetIndexedString(1050, 9, 0);
    }
    script.inWindow(760).selectLine(20, 1).press(1000);
    RunDialog(760, 1, 0, -1, 0);
    EXPECT_EQ(Dialog().DialogListChoice, 2);
}

TEST_F(DialogRunner, RunTheGelReturnsTimeAndVoltageAndItsLabelsFollowTheBars) {
    auto label = [](int32_t control, const char* expected) {
        return [control, expected](FacadeWindow& window) {
            EXPECT_EQ(
                qobject_cast<QLabel*>(window.findControl(control)->widget())->text().toStdString(), expected);
        };
    };
    // Time and voltage go in through DialogChecks[1] and [2], show in labels 62 and 64, and come
    // back from bars 61 and 63.
    Dialog().DialogChecks[1] = 60;
    Dialog().DialogChecks[2] = 100;
    script.inWindow(739)
        .act(label(62, "60"))
        .act(label(64, "100"))
        .scrollTo(61, 90)
        .act(label(62, "90"))
        .scrollTo(63, 150)
        .act(label(64, "150"))
        .press(1000);
    RunDialog(739, 1, 0, 0, 0);
    EXPECT_EQ(Dialog().DialogChecks[1], 90);
    EXPECT_EQ(Dialog().DialogChecks[2], 150);
}

TEST_F(DialogRunner, AButtonThatIsNotOkOrCancelEndsWithItsNumber) {
    script.inWindow(743).choose(41).press(980);
    RunDialog(743, 1, 2, 0, 1);
    // Button 980 ends the run and leaves its number in ModalItem, with neither confirmed nor
    // cancelled set.
    EXPECT_EQ(Shared().ModalItem, 980);
    EXPECT_EQ(Dialog().DialogConfirmed, 0);
    EXPECT_EQ(Dialog().DialogCancelled, 0);
}

TEST_F(DialogRunner, AControlNumberedNinetyOrLessRunsTheWindowAgain) {
    // Being static, the catalogue is parsed once; button 50 is numbered 90 or less, so its press
    // reruns window 9002, and the two queued chains cover the two modal runs.
    static const WindowCatalogue catalogue = *ParseWindowCatalogue(R"(
window 9002 size=200x100
button tag=50 at=10,10 size=80x24 text="again" role=ends
button tag=1000 at=100,10 size=80x24 text="OK" role=ok
)")
                                                  .catalogue;
    CreateWindowFrom(catalogue, 9002);
    script.inWindow(9002).press(50);
    script.inWindow(9002).press(1000);
    RunDialog(9002, 0, 0, 0, 0);
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { 9002, 9002 }));
    EXPECT_EQ(Dialog().DialogConfirmed, 1);
}

TEST_F(DialogRunner, AWindowThatDoesNotExistIsNotRun) {
    RunDialog(4321, 1, 2, 0, 1);
    EXPECT_TRUE(script.modalRuns().empty());
}

} // namespace
} // namespace bandex
